/*
 * Declares a small save record and the container asset that owns it, for tests of saving and
 * loading. The container hands its record out for writing, takes a loaded one back and replaces it
 * on a reset.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "orvex/save_system/IMainSaveData.h"
#include "orvex/save_system/SaveContainerSO.h"
#include "orvex/utility/variable/BoxedValue.h"

namespace Testing {

struct LedgerLine : Engine::Tracked {
    static void Describe(Engine::Type<LedgerLine>& type);

    int amount = 0;
};

// Adds nothing but its type, so that a list of lines can hold an element whose type has to be
// written down.
struct LedgerFine : LedgerLine {};

/// A small main record, with one of each thing that a save can hold.
struct Ledger : Orvex::IMainSaveData {
    static void Describe(Engine::Type<Ledger>& type);

    void LoadSOReferences() override { ++timesLinked; }
    // Copies the pointers in the list, so the clone shares its lines with the original.
    std::shared_ptr<ISaveable> Clone() const override { return std::make_shared<Ledger>(*this); }
    bool IsLatestThan(const IMainSaveData* other) const override;
    float GetPlayTime() const override { return playTime; }
    Engine::DateTime GetSaveTime() const override;

    int day = 1;
    float playTime = 0;
    std::string saveDate = "2001-01-01";
    std::vector<std::shared_ptr<LedgerLine>> lines;
    std::map<std::string, Orvex::BoxedValue> values;
    Engine::Ref<Engine::Asset> asset;

    // Counts calls of LoadSOReferences.
    int timesLinked = 0;
};

class LedgerSO : public Orvex::SaveContainerSO {
public:
    // The live record, not a copy: later changes show in it.
    Orvex::SaveRecord ToSaveData() const override { return ledger; }
    void FromSaveData(Orvex::SaveRecord dataToLoad) override;
    const Engine::TypeInfo& GetSaveType() const override;
    // Makes a new record, so a pointer taken earlier keeps the old one.
    void ResetSaveData() override { ledger = std::make_shared<Ledger>(); }

    void UpdateSavingDate() override;
    void SetPlayTime(float playTime) override { ledger->playTime = playTime; }
    void AddPlayTime(float playTime) override { ledger->playTime += playTime; }
    void OnSavingMainContainer(SaveContainerSO& main) override;

    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    /// Stamps saves with this in place of the wall clock.
    std::string stoppedClock;
};

}  // namespace Testing
