#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "kelmor/dialog_system/request/DialogData.h"
#include "kelmor/gameplay/configuration/DialogBalloonFeedback.h"
#include "kelmor/pamphlet/PamphletType.h"

namespace Kelmor {

class ActivitySO;
class CarPlateTypeSO;
class CarSO;
class CarTypeSO;
class CashDistribution;
class CashSO;
class CitySO;
class DocumentData;
class DriverSO;
class OffenseData;
class OffenseSO;
class PamphletUI;
class PlayerDataManager;
class PropsCarSO;
class TrunkItemSO;
struct DocumentOffenseSettings;

/// The record of one car's visit: who came in what, what is wrong with it, what the driver says, and where every note
/// went. An `ActivitySO` builds it, the booth writes in it, and the summary turns the day's records into money.
class PaymentData {
public:
    using OffenseList = std::vector<std::shared_ptr<OffenseData>>;

    /// As `extraMoney`: the driver can always add more.
    static constexpr float UNLIMITED_MONEY = -1;

    // Building, in this order.
    /// Also gives the plate the parity that the odd-even policy, or the offence against it, calls for.
    void SetOffenseList(const PlayerDataManager& dataManager, OffenseList plantedOffenses);
    void SetTrunk(const ActivitySO& activitySO);
    void SetDialogData(const ActivitySO& activitySO);
    void CompileDocument(const PlayerDataManager& dataManager, const DocumentOffenseSettings& offenseSettings);
    void DistributeInitialCashList();

    // What the driver says. A report of what he noticed replaces the line of any outcome.
    bool CanBeInterrupted() const { return interruptible || hasFinishDialog; }
    bool CanGiveMoney() const { return directGiveMoney || hasFinishDialog; }
    bool HasNoticedConfiscate() const { return checkConfiscate && hasTrunkItemConfiscated; }
    bool HasNoticedCorruption() const { return checkCorruption && walletDriverInOutMoney > 0; }
    const DialogData* TryGetReportDialog() const;
    const DialogData& GetSuccessDialog() const;
    const DialogData& GetRejectDialog() const;
    const DialogData& GetDetainDialog() const;
    /// These two give none unless the visit has lines of its own for the case.
    const DialogBalloonFeedbackSet* TryGetDialogBalloonFeedbackSet(std::string_view messageType) const;
    const DialogBalloonFeedback* TryGetBridgeDialogFeedback(bool isMara) const;

    // The vehicle and what it carries.
    /// The true toll class.
    CarTypeSO* GetCarType() const;
    /// Drawn at the first call, and the same ever after.
    float GetWeight();
    TrunkItemSO* GetTrunkItem() const { return trunkItem.Get(); }
    int GetTrunkItemAmount() const { return trunkItem ? trunkItemAmount : 0; }
    void ConfiscateTrunkItem() { hasTrunkItemConfiscated = true; }
    /// Hands the flyer, if there is one, to the driver, who takes or refuses it.
    void AddFlyer(PamphletUI* pamphletUI);
    bool HasAnyDocument() const { return !documentDataList.empty(); }
    template <class T>
    std::shared_ptr<T> GetDocument() const {
        return FirstOfKind<T>(documentDataList);
    }

    // Offences. The templates act on the first planted offence of that kind, if there is one.
    template <class T>
    std::shared_ptr<T> GetOffense() const {
        return FirstOfKind<T>(offenseList);
    }
    template <class T>
    void RemoveOffense() {
        if (const auto offense = GetOffense<T>()) RemoveOffense(*offense);
    }
    template <class T>
    void RemoveFoundOffense() {
        if (const auto offense = GetOffense<T>()) RemoveFoundOffense(offense->GetOffenseSO());
    }
    void AddFoundOffense(OffenseSO* offenseSO);
    void RemoveFoundOffense(const OffenseSO* offenseSO);
    void AddRejectOffense(std::shared_ptr<OffenseData> offense);
    const OffenseList& GetRejectOffenseList() const { return onRejectOffenseList; }
    /// Those that the player has missed.
    OffenseList GetUnfoundedOffenseList() const;
    float GetTotalFoundFine() const;

    // Money.
    /// What the till really gained.
    float CalculateTollNettGain() const { return tollGainMoney + cashierDriverInOutMoney; }
    /// What it should have gained, for the class that was charged.
    float CalculateExpectedTollNettGain() const;
    float GetDriverCorruption() const { return std::max(0.0f, walletDriverInOutMoney); }
    float GetDriverDonation() const { return std::max(0.0f, -walletDriverInOutMoney); }
    float GetTollCorruption() const { return std::max(0.0f, walletCashierInOutMoney); }
    /// As much of the amount as the driver still has.
    float RetrieveExtraMoney(float moneyToRetrieve);
    bool HasEnoughExtraMoney(float moneyNeeded) const;
    bool AnyExtraMoney() const { return extraMoney == UNLIMITED_MONEY || extraMoney > 0; }

    // Who came.
    Engine::Ref<CarSO> carSO;
    Engine::Ref<DriverSO> driverSO;
    Engine::Ref<DriverSO> passengerSO;
    Engine::Ref<CitySO> city;
    Engine::Ref<CarPlateTypeSO> carPlateType;
    std::string carPlateNumber;
    std::span<const Engine::Ref<PropsCarSO>> extraProps;

    // What he carries.
    std::vector<std::shared_ptr<DocumentData>> documentDataList;  // The identity card, then the travel permit.
    bool isDocumentCorrect = true;
    Engine::Ref<TrunkItemSO> trunkItem;
    int trunkItemAmount = 0;
    bool hasTrunkItemConfiscated = false;

    // What is wrong. Planted offences are shared with the content, so they are only read.
    OffenseList offenseList;
    std::vector<Engine::Ref<OffenseSO>> foundOffenseList;
    OffenseList onRejectOffenseList;  // Committed by turning the car back.

    // His money, in Rb.
    float initialDriverMoney = 0;
    float extraMoney = 0;  // What he can still add when asked.
    std::shared_ptr<CashDistribution> cashDistribution;
    std::vector<Engine::Ref<CashSO>> initialCashList;
    std::vector<Engine::Ref<CashSO>> initialCounterfeitCashList;

    // What the player moved by hand. Each is a net value, and negative where more went the other way.
    float walletDriverInOutMoney = 0;   // From the driver into the wallet.
    float walletCashierInOutMoney = 0;  // From the till into the wallet.
    float cashierDriverInOutMoney = 0;  // From the driver into the till.

    // How it was settled.
    Engine::Ref<CarTypeSO> givenCarType;
    float givenChange = 0;
    float tollGainMoney = 0;
    float giftMoney = 0;
    float penaltyMoney = 0;
    float detainMoney = 0;
    bool hasPamphlet = false;
    PamphletType givenPamphlet = PamphletType::All;
    bool needRejectPamphlet = false;

    // His lines.
    DialogData reachTollGateDialog;
    DialogData successDialog;
    DialogData denyDialog;
    DialogData detainDialog;
    DialogData noticeCorruptionDialog;
    DialogData noticeConfiscateDialog;
    DialogData acceptPamphletRespondDialog;
    DialogData rejectPamphletRespondDialog;
    bool overrideDialogFeedback = false;
    std::span<const DialogBalloonFeedbackSet> dialogBalloonFeedbackSetList;
    DialogBalloonFeedback driverBridgeDialogFeedback;
    DialogBalloonFeedback maraBridgeDialogFeedback;
    bool hasFinishDialog = false;  // Of the arrival.

    // His temper.
    bool checkCorruption = true;
    bool checkConfiscate = true;
    bool interruptible = true;
    bool directGiveMoney = true;  // He pays before he has finished talking.
    PamphletType canReceivePamphlet = PamphletType::All;
    bool replaceSuccessDialog = false;  // With his answer to a flyer.

private:
    static constexpr float NOT_WEIGHED = -1;

    template <class T, class Base>
    static std::shared_ptr<T> FirstOfKind(const std::vector<std::shared_ptr<Base>>& items) {
        for (const auto& item : items) {
            if (auto found = std::dynamic_pointer_cast<T>(item)) return found;
        }
        return nullptr;
    }

    void SetOffenseDocuments(const PlayerDataManager& dataManager, const DocumentOffenseSettings& offenseSettings);
    void FalsifyDocuments(const DocumentOffenseSettings& offenseSettings);
    void DistributeInitialCounterfeitCashList();
    void RemoveOffense(const OffenseData& offense);
    bool HasFound(const OffenseSO* offenseSO) const;

    float currentWeight = NOT_WEIGHED;
};

}  // namespace Kelmor
