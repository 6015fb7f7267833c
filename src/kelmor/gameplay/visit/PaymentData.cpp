/*
 * Builds one car's record and answers questions about it from the fields as they stand. The
 * building steps feed one another: the offence list must be in place before the trunk can add an
 * overweight offence, the documents can replace theirs and the cash can be split into genuine and
 * counterfeit notes. The cash step also reads checkCorruption, which the dialog step sets. Later
 * calls note findings, flyers and withdrawals in the same fields, and the driver's lines, the
 * fines and the missed offences follow from those.
 */
#include "kelmor/gameplay/visit/PaymentData.h"

#include <utility>

#include "engine/core/Random.h"
#include "kelmor/car/CarPlate.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/cashier/CashDistribution.h"
#include "kelmor/contraband/TrunkItemSO.h"
#include "kelmor/document/data/DocumentOffenseSettings.h"
#include "kelmor/document/data/TravelDocumentData.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/data/DocumentsOffenseData.h"
#include "kelmor/offense/data/MoneyOffenseData.h"
#include "kelmor/offense/data/OddEvenPolicyOffenseData.h"
#include "kelmor/offense/data/WeightOffenseData.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "kelmor/pamphlet/PamphletUI.h"

namespace Kelmor {

// Building.

void PaymentData::SetOffenseList(const PlayerDataManager& dataManager, OffenseList plantedOffenses) {
    // Replaces the whole list, so anything added by a later step would be lost if this ran again.
    // The policy check below searches this new list.
    offenseList = std::move(plantedOffenses);
    if (!dataManager.playerDataSO->IsPlateNumberGuideUnlocked()) return;

    const bool isOddDay = GameConfigurationSO::GetDay(dataManager.Day()) % 2 == 1;
    const bool breaksPolicy = GetOffense<OddEvenPolicyOffenseData>() != nullptr;
    // Without the offence the plate gets the parity of the day. On day 3 isOddDay is true, so a
    // law-abiding car gets an odd plate (true != false) and an offender an even one (true !=
    // true).
    carPlateNumber = CarPlate::ModifyPlate(carPlateNumber, /*makeOdd=*/isOddDay != breaksPolicy);
}

void PaymentData::SetTrunk(const ActivitySO& activitySO) {
    trunkItem = activitySO.GetTrunkItemSO();
    trunkItemAmount = activitySO.GetTrunkItemAmount();

    const GameConfiguration& profile = GameConfigurationSO::ActiveConfiguration();
    const bool carriesContraband = trunkItem && trunkItem->IsContraband() && trunkItemAmount > 0;
    // An overweight offence that was already planted wins, so the list does not get a second one
    // from here.
    if (carriesContraband && profile.contrabandAlwaysOverweight && !GetOffense<WeightOffenseData>()) {
        offenseList.push_back(profile.defaultOverweightOffense);
    }
}

void PaymentData::SetDialogData(const ActivitySO& activitySO) {
    // Each call may draw another set, so one reference serves all the fields and the lines stay
    // consistent with the temper flags.
    const DialogSet& set = activitySO.GetDialogSet();
    reachTollGateDialog = set.GetArrivedDialog();
    successDialog = set.GetSuccessDialog();
    denyDialog = set.GetRejectDialog();
    noticeCorruptionDialog = set.GetNoticeCorruptionDialog();
    noticeConfiscateDialog = set.GetNoticeConfiscateDialog();
    detainDialog = set.GetDetainDialog();
    acceptPamphletRespondDialog = set.GetAcceptPamphletRespondDialog();
    rejectPamphletRespondDialog = set.GetRejectPamphletRespondDialog();
    // Until the arrival line has finished, CanBeInterrupted and CanGiveMoney depend on the set's
    // own flags alone.
    hasFinishDialog = false;

    overrideDialogFeedback = set.overrideDialogFeedback;
    // The record holds only a span of these, so the content that owns them must outlive it.
    dialogBalloonFeedbackSetList = set.dialogBalloonFeedbackSetList;
    driverBridgeDialogFeedback = set.driverBridgeDialogFeedback;
    maraBridgeDialogFeedback = set.maraBridgeDialogFeedback;

    checkCorruption = set.checkCorruption;
    checkConfiscate = set.checkConfiscate;
    interruptible = set.interruptible;
    directGiveMoney = set.directGiveMoney;
    canReceivePamphlet = set.canReceivePamphlet;
    replaceSuccessDialog = set.replaceSuccessDialog;
}

void PaymentData::CompileDocument(const PlayerDataManager& dataManager,
                                  const DocumentOffenseSettings& offenseSettings) {
    // Both documents must be in the list before SetOffenseDocuments runs, because it falsifies and
    // checks whatever the list holds.
    documentDataList.push_back(driverSO->GetCitizenData(*this, dataManager.Day()));
    isDocumentCorrect = true;

    auto permit = std::make_shared<TravelDocumentData>();
    permit->Compile(*this, dataManager.Day());
    documentDataList.push_back(std::move(permit));
    SetOffenseDocuments(dataManager, offenseSettings);
}

void PaymentData::SetOffenseDocuments(const PlayerDataManager& dataManager,
                                      const DocumentOffenseSettings& offenseSettings) {
    // With no document unlocked yet, the papers are left as compiled and the planted offences stay
    // untouched.
    if (!dataManager.HasUnlockAnyDocument()) return;
    if (offenseSettings.IsIncorrectDocument()) FalsifyDocuments(offenseSettings);
    // A false that is already on the record stays false, even if no document contains an invalid
    // field.
    isDocumentCorrect = isDocumentCorrect && std::ranges::none_of(documentDataList, &DocumentData::ContainAnyInvalid);

    // The documents alone decide: an offence that was planted as well would be fined twice, or could not be proved.
    OffenseSO* kind = dataManager.documentsOffenseSO.Get();
    // Matches by the shared OffenseSO rather than by C++ class. Only this record's pointers go;
    // the offence objects themselves are not changed.
    std::erase_if(offenseList, [kind](const auto& offense) { return offense->GetOffenseSO() == kind; });
    if (isDocumentCorrect) return;
    // A new object is made here because SetOffenseSO writes to it, and planted offences are shared
    // with the content.
    offenseList.push_back(std::make_shared<DocumentsOffenseData>());
    offenseList.back()->SetOffenseSO(kind);
}

void PaymentData::FalsifyDocuments(const DocumentOffenseSettings& offenseSettings) {
    const auto fields = offenseSettings.GetInvalidDataList(carSO->permitType);
    // Each chosen field is applied to the identity card as well as the permit, so two fields and
    // two documents make four passes.
    for (const auto& document : documentDataList) {
        for (const DocumentDataType field : fields) {
            document->MakeInvalid(*document, field);
            document->SetInvalid(field, true);
        }
    }
}

void PaymentData::DistributeInitialCashList() {
    // A distribution that was set beforehand is kept. Otherwise the default is cloned, so this
    // visit works on a copy and not on the configuration's own object.
    if (!cashDistribution) {
        const auto& original = GameConfigurationSO::ActiveConfiguration().defaultCashDistribution;
        cashDistribution = std::make_shared<CashDistribution>(original->Clone());
    }

    // The comparison is exact. For a driver who checks for corruption and a toll of 10, holding 10
    // gives true and holding 14 gives false; one who does not check gives true for either sum.
    const bool isVulnerable = !checkCorruption || initialDriverMoney == carSO->carType->price;
    initialCashList = cashDistribution->GetCashList(initialDriverMoney, isVulnerable);
    if (GetOffense<MoneyOffenseData>()) DistributeInitialCounterfeitCashList();
}

void PaymentData::DistributeInitialCounterfeitCashList() {
    // With no note to put under the lamp, the offence could never be proved.
    if (initialCashList.empty()) return RemoveOffense<MoneyOffenseData>();

    const float chance = GameConfigurationSO::ActiveConfiguration().counterfeitCashChance;
    // The list is emptied before the loop and refilled from its old contents, so each note lands
    // in exactly one of the two lists and the total stays the same.
    for (const auto& cash : std::exchange(initialCashList, {})) {
        (Engine::Random().Value() <= chance ? initialCounterfeitCashList : initialCashList).push_back(cash);
    }
    // Chance may pick no note at all. With three notes and no hit, the first one moves over,
    // leaving two genuine and one counterfeit, so the offence always has its proof.
    if (initialCounterfeitCashList.empty()) {
        initialCounterfeitCashList.push_back(initialCashList.front());
        initialCashList.erase(initialCashList.begin());
    }
}

// What the driver says.

const DialogData* PaymentData::TryGetReportDialog() const {
    // Confiscation comes before corruption. If it was noticed but has no valid line, the
    // corruption line still gets its turn.
    if (HasNoticedConfiscate() && noticeConfiscateDialog.IsValid()) return &noticeConfiscateDialog;
    if (HasNoticedCorruption() && noticeCorruptionDialog.IsValid()) return &noticeCorruptionDialog;
    return nullptr;
}

const DialogData& PaymentData::GetSuccessDialog() const {
    if (const DialogData* report = TryGetReportDialog()) return *report;
    // The answer to a flyer needs both the flag and a flyer that was handed over; a refused one
    // counts too.
    if (!replaceSuccessDialog || !hasPamphlet) return successDialog;
    return PamphletSO::IsSamePamphletType(canReceivePamphlet, givenPamphlet) ? acceptPamphletRespondDialog
                                                                             : rejectPamphletRespondDialog;
}

const DialogData& PaymentData::GetRejectDialog() const {
    const DialogData* report = TryGetReportDialog();
    return report ? *report : denyDialog;
}

const DialogData& PaymentData::GetDetainDialog() const {
    const DialogData* report = TryGetReportDialog();
    return report ? *report : detainDialog;
}

const DialogBalloonFeedbackSet* PaymentData::TryGetDialogBalloonFeedbackSet(std::string_view messageType) const {
    if (!overrideDialogFeedback) return nullptr;
    for (const DialogBalloonFeedbackSet& set : dialogBalloonFeedbackSetList) {
        // A matching set without valid feedback does not end the search, so a later one for the
        // same message can still be used.
        if (set.IsMatchMessageType(messageType) && set.IsValidFeedback()) return &set;
    }
    return nullptr;
}

const DialogBalloonFeedback* PaymentData::TryGetBridgeDialogFeedback(bool isMara) const {
    const DialogBalloonFeedback& line = isMara ? maraBridgeDialogFeedback : driverBridgeDialogFeedback;
    return overrideDialogFeedback && line.IsValidFeedback() ? &line : nullptr;
}

// The vehicle and what it carries.

CarTypeSO* PaymentData::GetCarType() const {
    return carSO ? carSO->carType.Get() : nullptr;
}

float PaymentData::GetWeight() {
    // The first call fixes the weight. A weight offence added or removed after that no longer
    // changes it, so the offences must be settled before anyone weighs the car.
    if (currentWeight == NOT_WEIGHED) {
        const auto overload = GetOffense<WeightOffenseData>();
        currentWeight = overload ? overload->GetTotalWeight(carSO->GetMaxWeight()) : carSO->GetWeight();
    }
    return currentWeight;
}

void PaymentData::AddFlyer(PamphletUI* pamphletUI) {
    if (!pamphletUI) return;
    givenPamphlet = pamphletUI->GetPamphletType();
    // Set even when the driver refuses, since GetSuccessDialog needs it to choose the rejecting
    // answer.
    hasPamphlet = true;
    needRejectPamphlet = !PamphletSO::IsSamePamphletType(canReceivePamphlet, givenPamphlet);
    if (needRejectPamphlet) {
        pamphletUI->RegisterPamphletUIRejectAnimation();
    } else {
        pamphletUI->AddDailyVariable(1);
    }
}

// Offences.

void PaymentData::RemoveOffense(const OffenseData& offense) {
    // Compares addresses, so another offence of the same kind stays in the list.
    std::erase_if(offenseList, [&offense](const auto& planted) { return planted.get() == &offense; });
}

bool PaymentData::HasFound(const OffenseSO* offenseSO) const {
    return std::find(foundOffenseList.begin(), foundOffenseList.end(), offenseSO) != foundOffenseList.end();
}

void PaymentData::AddFoundOffense(OffenseSO* offenseSO) {
    // Null and repeated findings are dropped, which keeps GetTotalFoundFine from charging one kind
    // twice.
    if (offenseSO && !HasFound(offenseSO)) foundOffenseList.push_back(offenseSO);
}

void PaymentData::RemoveFoundOffense(const OffenseSO* offenseSO) {
    std::erase(foundOffenseList, offenseSO);
}

void PaymentData::AddRejectOffense(std::shared_ptr<OffenseData> offense) {
    // Only the very same object counts as a duplicate; two separate offences of one kind are both
    // kept.
    if (std::ranges::count(onRejectOffenseList, offense) == 0) onRejectOffenseList.push_back(std::move(offense));
}

PaymentData::OffenseList PaymentData::GetUnfoundedOffenseList() const {
    // Works on a copy, so the planted list stays whole. One finding clears all planted offences
    // that share its OffenseSO.
    OffenseList missed = offenseList;
    std::erase_if(missed, [this](const auto& offense) { return HasFound(offense->GetOffenseSO()); });
    return missed;
}

float PaymentData::GetTotalFoundFine() const {
    float total = 0;
    // Fines follow the car's true class, whatever class was charged.
    for (const auto& offenseSO : foundOffenseList) total += offenseSO->GetFines(GetCarType());
    return total;
}

// Money.

float PaymentData::CalculateExpectedTollNettGain() const {
    // A charged class priced at 10 with found fines of 25 and 15 gives 50. givenCarType must be
    // set before this is called.
    return givenCarType->price + GetTotalFoundFine();
}

float PaymentData::RetrieveExtraMoney(float moneyToRetrieve) {
    // Must come before the subtraction, which would otherwise alter the -1 that stands for
    // unlimited.
    if (extraMoney == UNLIMITED_MONEY) return moneyToRetrieve;
    if (extraMoney <= 0) return 0;
    // With 20 left and 50 asked, the driver gives 20 and has 0; the next call returns 0.
    const float retrieved = std::min(moneyToRetrieve, extraMoney);
    extraMoney -= retrieved;
    return retrieved;
}

bool PaymentData::HasEnoughExtraMoney(float moneyNeeded) const {
    // A driver with nothing left fails even when the amount needed is 0.
    return extraMoney == UNLIMITED_MONEY || (extraMoney > 0 && moneyNeeded <= extraMoney);
}

}  // namespace Kelmor
