/*
 * Implements the sample record and its container: which fields are saved, which of two records is
 * the later, and how the container takes over a loaded record and stamps it.
 */
#include "Ledger.h"

#include "engine/core/Application.h"
#include "engine/localization/DatePattern.h"
#include "engine/reflect/Type.h"

namespace Testing {

ENGINE_REGISTER(LedgerFine);
ENGINE_REGISTER(Ledger);
ENGINE_REGISTER(LedgerSO);

void LedgerLine::Describe(Engine::Type<LedgerLine>& type) {
    type.Field("amount", &LedgerLine::amount);
}

void Ledger::Describe(Engine::Type<Ledger>& type) {
    // The order here is the order in the JSON. The count of links is left out and so never saved.
    type.Field("day", &Ledger::day)
        .Field("playTime", &Ledger::playTime)
        .Field("saveDate", &Ledger::saveDate)
        .Field("lines", &Ledger::lines)
        .Field("values", &Ledger::values)
        .Field("asset", &Ledger::asset);
}

bool Ledger::IsLatestThan(const IMainSaveData* other) const {
    const auto* ledger = dynamic_cast<const Ledger*>(other);
    // Null or another kind of record counts as older. Equal times are decided by the day, and two
    // equal records are neither later.
    return !ledger || std::pair(GetSaveTime(), day) > std::pair(ledger->GetSaveTime(), ledger->day);
}

Engine::DateTime Ledger::GetSaveTime() const {
    return Engine::DatePattern::ParseIso(saveDate).value_or(Engine::DateTime());
}

void LedgerSO::FromSaveData(Orvex::SaveRecord dataToLoad) {
    // The container shares the record with the caller, which must pass a Ledger.
    ledger = std::dynamic_pointer_cast<Ledger>(dataToLoad);
    ledger->LoadSOReferences();
}

const Engine::TypeInfo& LedgerSO::GetSaveType() const {
    return Engine::TypeOf<Ledger>();
}

void LedgerSO::UpdateSavingDate() {
    const Engine::DateTime now(Engine::App().Now());
    ledger->saveDate = stoppedClock.empty() ? Engine::DatePattern::Format(now, "yyyy-MM-dd HH:mm:ss") : stoppedClock;
}

void LedgerSO::OnSavingMainContainer(SaveContainerSO& main) {
    // The day never goes back. A main container of another type throws std::bad_cast.
    ledger->day = std::max(ledger->day, dynamic_cast<LedgerSO&>(main).ledger->day);
}

}  // namespace Testing
