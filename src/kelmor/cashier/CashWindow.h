#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kelmor/cashier/window/CashDesk.h"
#include "kelmor/cashier/window/CashDeskLocks.h"
#include "kelmor/cashier/window/CashSettlement.h"
#include "kelmor/cashier/window/CounterfeitCase.h"
#include "kelmor/cashier/window/TollCharge.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
class StringEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class ActivitySO;
class CashDragEventChannelSO;
class OffenseEventChannelSO;
class PamphletSO;
class PamphletUI;
class PlayerDataSO;
class ToggleCashAndInspectButton;
class UVButton;
enum class MessageType;

/// The cash desk, where the car at the barrier is charged, pays, gets its change and is accepted or sent away. Each car
/// gets exactly one outcome. What the situation does not allow is answered by the driver, through the feedback channel.
class CashWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<CashWindow>& type);

    // For the working day.
    void SetPayment(const ActivitySO& activity, std::shared_ptr<PaymentData> paymentData,
                    Engine::Callback<> onDetained);
    void ToggleOpenWindow(Engine::Callback<> onAccepted, Engine::Callback<> onDenied);
    /// Has the driver pay, if he has not yet, may now, and the desk lies open.
    void SetPaymentPanel();
    /// Gives every control the state that the visit and the locks call for.
    void UpdateButtonState();
    void SpawnPamphletOnChangeCashPanel(const std::vector<Engine::Ref<PamphletSO>>& pamphlets) const;
    void ClearPamphletOnChangeCashPanel() const;

    /// Refused while the driver is paying, and once the car is decided.
    void CloseWindow(bool useTransition) override;
    using BaseWindow::CloseWindow;

    // For the lamp.
    void UVModeToggleButtonInteractable(bool isUVModeActive);
    void UpdateCorrectionButtonInteractable();

    // Amounts, in Rb.
    float GetSelectedCarPrice() const { return charge.GetSelectedCarPrice(); }
    float GetFineCharge() const;
    float GetTotalCharge() const { return GetSelectedCarPrice() + GetFineCharge(); }
    /// With the vehicle's true class.
    float GetTotalCorrectCharge() const;
    float GetPaidCash() const;
    float GetOutcomeCash() const;
    float GetOutcomeWithoutDriverCash() const;

    bool MissingPaymentData() const { return !currentPaymentData; }
    bool NotEnoughMoney() const;
    /// The class that is charged is dearer than the true one.
    bool IncorrectCarType() const;
    bool IsFoundCounterfeitMoney() const { return counterfeit.IsFoundCounterfeitMoney(); }
    PamphletUI* GetOutcomePamphlet() const;
    /// The window stands still, and so does the money that would change an outcome.
    bool IsAtRest() const;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnCloseWindow() override;

private:
    using Channel = Engine::Ref<Orvex::BaseEventChannelSO>;

    /// Calls `use(channel, listener)` for everything that the window hears.
    template <class Use>
    void ForEachListener(Use use);
    void SetEmpty();
    void UpdateChargeText() const { charge.UpdateChargeText(GetFineCharge()); }
    void SendFeedback(MessageType message) const;

    // The three outcomes.
    bool CanPrintReceipt() const;
    bool CanDeny() const;
    void PrintReceipt();
    std::optional<MessageType> FindObjectionToReceipt() const;
    void BookAccept();
    void FinishAccept();
    void Deny();
    void OnDetainAnimateCash();
    Engine::Routine DetainWhenAtRest();
    void FinishDetain() const;
    void ReturnMoney(Engine::Callback<> onFinish);
    void BookReject();
    void DecideCar();

    // Asking for other or more money.
    void CorrectionCash();
    bool ReplaceCounterfeitMoney();
    bool TryAskDriverForExtraMoney(float money);

    // What it hears.
    void SendToOutcomeCash(CashUI& cashUI) const;
    void ToggleOpenWalletWindow() const;
    void OnCashDraggedIn(CashUI& cashUI, CashContainer* fromContainer, CashContainer* toContainer);
    void SetFoundCounterfeitMoney(const OffenseSO* offenseSO);
    void OnOffenseMode(bool isActive);
    void OnDocumentMode(bool isActive);
    void OnToggleEnvironmentShow(bool isShown) const;

    CashDesk desk;
    TollCharge charge;
    CashSettlement settlement;
    Engine::Ref<TweenButton> printReceiptButton, denyButton;
    Engine::Ref<Engine::Button> correctionButton, walletButton;
    Engine::Ref<UVButton> uvButton;
    Engine::Ref<ToggleCashAndInspectButton> toggleCashAndInspectButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float onEnvironmentHideOpacity = 0.25f;
    Engine::Ref<PlayerDataSO> playerDataSO;

    Engine::Ref<CashDragEventChannelSO> onCashDraggedInChannel;
    Engine::Ref<OffenseEventChannelSO> onAddOffenseEventChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveOffenseChannel, onSetActiveDocumentModeChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> showHideEnvironmentChannel;
    Channel onPaymentCashModifiedChannel;
    Channel onClickDetainChannel;
    Engine::Ref<Orvex::StringEventChannelSO> feedbackDialogChannel;
    Channel onDetainCashAnimationFinishChannel;

    // The car that is being served, or was last.
    const ActivitySO* activitySO = nullptr;
    std::shared_ptr<PaymentData> currentPaymentData;
    Engine::Callback<> onPaymentComplete, onPaymentDeny, onDetain;
    CounterfeitCase counterfeit;
    CashDeskLocks locks;
    bool isFirstTimeOpenInActivity = false;  // He has yet to pay.
    bool isInFirstTimeCashAnimation = false;
};

}  // namespace Kelmor
