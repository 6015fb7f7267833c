/*
 * Runs the desk where a driver's payment is examined and the car is accepted, denied or detained.
 * SetPayment prepares a visit, ToggleOpenWindow shows it, and SetPaymentPanel lays out the
 * driver's money once. Events from channels and buttons change the locks or the counterfeit case,
 * and UpdateButtonState turns the locks into what can be clicked or dragged. Each outcome first
 * calls DecideCar, which bars any second outcome, then plays the settlement if the window is open,
 * and at the end calls back to whoever set the payment or opened the window.
 */
#include "kelmor/cashier/CashWindow.h"

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/cashier/CashDistribution.h"
#include "kelmor/cashier/container/CashWallet.h"
#include "kelmor/cashier/container/CashWalletWindow.h"
#include "kelmor/cashier/container/ChangeCashPanel.h"
#include "kelmor/cashier/container/PaymentCashPanel.h"
#include "kelmor/cashier/note/CashDragEventChannelSO.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/cashier/uv/UVButton.h"
#include "kelmor/cashier/window/ToggleCashAndInspectButton.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/configuration/MessageType.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "kelmor/offense/data/MoneyOffenseData.h"
#include "kelmor/pamphlet/PamphletContainer.h"
#include "kelmor/ui/button/TweenButton.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/StringEventChannelSO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {
namespace {

/// Seconds. The fine is booked by another listener of the channel that reports the find.
constexpr float FINE_DISPLAY_DELAY = 0.1f;

}  // namespace

ENGINE_REGISTER(CashWindow);

void CashWindow::Describe(Engine::Type<CashWindow>& type) {
    type.Base<BaseWindow>()
        .Required("desk", &CashWindow::desk)
        .Required("charge", &CashWindow::charge)
        .Required("settlement", &CashWindow::settlement)
        .Required("printReceiptButton", &CashWindow::printReceiptButton)
        .Required("denyButton", &CashWindow::denyButton)
        .Required("correctionButton", &CashWindow::correctionButton)
        .Required("walletButton", &CashWindow::walletButton)
        .Required("uvButton", &CashWindow::uvButton)
        .Required("toggleCashAndInspectButton", &CashWindow::toggleCashAndInspectButton)
        .Required("canvasGroup", &CashWindow::canvasGroup)
        .Field("onEnvironmentHideOpacity", &CashWindow::onEnvironmentHideOpacity)
        .Required("playerDataSO", &CashWindow::playerDataSO)
        .Field("onCashDraggedInChannel", &CashWindow::onCashDraggedInChannel)
        .Field("onAddOffenseEventChannel", &CashWindow::onAddOffenseEventChannel)
        .Field("onSetActiveOffenseChannel", &CashWindow::onSetActiveOffenseChannel)
        .Field("onSetActiveDocumentModeChannel", &CashWindow::onSetActiveDocumentModeChannel)
        .Field("showHideEnvironmentChannel", &CashWindow::showHideEnvironmentChannel)
        .Field("onPaymentCashModifiedChannel", &CashWindow::onPaymentCashModifiedChannel)
        .Field("onClickDetainChannel", &CashWindow::onClickDetainChannel)
        .Required("feedbackDialogChannel", &CashWindow::feedbackDialogChannel)
        .Required("onDetainCashAnimationFinishChannel", &CashWindow::onDetainCashAnimationFinishChannel);
}

// The working day.

void CashWindow::SetPayment(const ActivitySO& activity, std::shared_ptr<PaymentData> paymentData,
                            Engine::Callback<> onDetained) {
    // Clears what the last visit left on the desk before the new one takes over.
    SetEmpty();
    activitySO = &activity;
    currentPaymentData = std::move(paymentData);
    onDetain = std::move(onDetained);
    // A fresh case for each visit, so nothing found, corrected or taken during the last one
    // carries over.
    counterfeit = CounterfeitCase(*currentPaymentData);
    isFirstTimeOpenInActivity = true;
    locks.isCarDecided = false;

    UpdateChargeText();
    UpdateButtonState();
    printReceiptButton->InstantNormalState();
    denyButton->InstantNormalState();
}

void CashWindow::ToggleOpenWindow(Engine::Callback<> onAccepted, Engine::Callback<> onDenied) {
    // A call while the window is open only asks it to close, and the callbacks passed with it are
    // dropped. Once the car is decided the window does not open again for this visit.
    if (isOpened) return CloseWindow(true);
    if (locks.isCarDecided) return;

    toggleCashAndInspectButton->SetParentToCashWindow();
    onPaymentComplete = std::move(onAccepted);
    onPaymentDeny = std::move(onDenied);
    UpdateChargeText();
    OpenWindow(nullptr, {this, &CashWindow::SetPaymentPanel}, true);

    desk.walletWindow->GetObject().SetActive(playerDataSO->HasUnlockDonationCorruption());
    uvButton->UpdateState();
    toggleCashAndInspectButton->SetActiveInspectButton(playerDataSO->UnlockedGuides());
    UpdateButtonState();
}

void CashWindow::SetPaymentPanel() {
    // Not in a window that has been switched off, which ends its opening too: its notes could not fly, and would be
    // lost to the next opening.
    if (!GetObject().IsActive()) return;
    // A call that is turned away here or just below leaves isFirstTimeOpenInActivity set, so a
    // later call can still bring the money, for example once CanGiveMoney has become true.
    if (!isFirstTimeOpenInActivity || locks.isCarDecided || !isOpened || IsInTransition()) return;
    if (!currentPaymentData->CanGiveMoney()) return;

    isFirstTimeOpenInActivity = false;
    // Until the notes have landed and the callback below clears this, the window cannot be closed
    // by the player, and receipt, denial and correction do nothing.
    isInFirstTimeCashAnimation = true;
    PamphletContainer& flyers = desk.changeCashPanel->GetPamphletContainer();
    Engine::Callback<> onStart;
    // Left empty unless the flyers have a holder to send back, so that this happens as the money
    // starts to arrive.
    if (flyers.NeedSendBackHolderToDriver()) onStart = {&flyers, &PamphletContainer::TriggerSendBackHolder};
    desk.paymentCashPanel->SetPaymentCash(
        currentPaymentData->initialCashList, currentPaymentData->initialCounterfeitCashList,
        counterfeit.GetMoneyOffenseData(), {this, [this] { isInFirstTimeCashAnimation = false; }}, std::move(onStart));
}

// Derives every control from the locks and the visit, so it must run after each change to a lock.
// Handling covers moving money and deciding; examining, which has a test of its own, covers the UV
// light, the correction button and touching the paid notes.
void CashWindow::UpdateButtonState() {
    const bool allowsHandling = locks.AllowsHandling();
    const bool allowsWallet = allowsHandling && playerDataSO->HasUnlockDonationCorruption();

    // The close button is the one control here that a window may lack.
    if (closeButton) closeButton->SetInteractable(allowsHandling);
    charge.SetInteractable(allowsHandling);
    printReceiptButton->SetInteractable(CanPrintReceipt());
    denyButton->SetInteractable(CanDeny());
    UpdateCorrectionButtonInteractable();
    uvButton->SetInteractable(locks.AllowsExamining());
    walletButton->SetInteractable(allowsWallet);

    desk.paymentCashPanel->ToggleCashDraggable(allowsHandling);
    desk.paymentCashPanel->ToggleCashInteractable(locks.AllowsExamining());
    desk.changeCashPanel->SetInteractable(allowsHandling);
    desk.cashierCashHolder->ToggleCashInteractable(allowsHandling);
    desk.walletWindow->SetEnableWallet(allowsWallet);
}

void CashWindow::SpawnPamphletOnChangeCashPanel(const std::vector<Engine::Ref<PamphletSO>>& pamphlets) const {
    desk.changeCashPanel->GetPamphletContainer().SpawnPamphletUIHolder(pamphlets);
}

void CashWindow::ClearPamphletOnChangeCashPanel() const {
    desk.changeCashPanel->GetPamphletContainer().ClearPamphletUIHolderList();
}

void CashWindow::CloseWindow(bool useTransition) {
    // The outcomes call BaseWindow::CloseWindow directly, because by then isCarDecided is set and
    // this override would refuse.
    if (!isInFirstTimeCashAnimation && !locks.isCarDecided) BaseWindow::CloseWindow(useTransition);
}

void CashWindow::UVModeToggleButtonInteractable(bool isUVModeActive) {
    locks.isUVModeActive = isUVModeActive;
    UpdateButtonState();
}

void CashWindow::UpdateCorrectionButtonInteractable() {
    const bool isCalledFor = IsFoundCounterfeitMoney() || NotEnoughMoney();
    // The test for missing data comes first so that a visit that is not there is not read.
    const bool isReady = MissingPaymentData() || currentPaymentData->CanGiveMoney();
    correctionButton->SetInteractable(isCalledFor && isReady && locks.AllowsExamining());
}

// Amounts.

float CashWindow::GetFineCharge() const {
    return MissingPaymentData() ? 0 : currentPaymentData->GetTotalFoundFine();
}

float CashWindow::GetTotalCorrectCharge() const {
    // The price of the car's real type and the fines found so far, whatever type is selected at
    // the desk.
    return MissingPaymentData() ? 0 : currentPaymentData->GetCarType()->price + GetFineCharge();
}

float CashWindow::GetPaidCash() const {
    return desk.paymentCashPanel->GetTotalCashOnPanel();
}

float CashWindow::GetOutcomeCash() const {
    return desk.changeCashPanel->GetTotalCashOnPanel();
}

float CashWindow::GetOutcomeWithoutDriverCash() const {
    return desk.changeCashPanel->GetTotalWithoutDriverMoney();
}

bool CashWindow::NotEnoughMoney() const {
    return !MissingPaymentData() && GetPaidCash() < GetTotalCharge();
}

bool CashWindow::IncorrectCarType() const {
    // Only a selection that costs too much counts: for a car priced 10, selecting 15 is incorrect,
    // while selecting 5 passes.
    return !MissingPaymentData() && currentPaymentData->GetCarType()->price < GetSelectedCarPrice();
}

PamphletUI* CashWindow::GetOutcomePamphlet() const {
    return desk.changeCashPanel->GetPamphletContainer().GetOutcomePamphlet();
}

bool CashWindow::IsAtRest() const {
    // PrintReceipt and Deny do nothing until this holds, and a detention waits for it, so no
    // settlement begins while notes are still moving.
    return !IsInTransition() && !isInFirstTimeCashAnimation && desk.IsAtRest();
}

// Its life.

template <class Use>
void CashWindow::ForEachListener(Use use) {
    using OnSwitch = Orvex::BoolEventChannelSO::Listener;
    // The one list of channels and their listeners, used both to register and to remove. A new
    // channel belongs here, so that the two cannot drift apart. The channels differ in type, which
    // is why the action is a template parameter.
    use(onSetActiveOffenseChannel, OnSwitch(this, &CashWindow::OnOffenseMode));
    use(onSetActiveDocumentModeChannel, OnSwitch(this, &CashWindow::OnDocumentMode));
    use(showHideEnvironmentChannel, OnSwitch(this, &CashWindow::OnToggleEnvironmentShow));
    use(onAddOffenseEventChannel, OffenseEventChannelSO::Listener(this, &CashWindow::SetFoundCounterfeitMoney));
    use(onPaymentCashModifiedChannel, Engine::Callback<>(this, &CashWindow::UpdateCorrectionButtonInteractable));
    use(onClickDetainChannel, Engine::Callback<>(this, &CashWindow::OnDetainAnimateCash));
    use(onCashDraggedInChannel, CashDragEventChannelSO::MoveListener(this, &CashWindow::OnCashDraggedIn));
}

void CashWindow::OnInitialize() {
    // A change in the selected charge can alter both what may be clicked and the amount shown, so
    // both are renewed.
    charge.Initialize({this, [this] {
                           UpdateButtonState();
                           UpdateChargeText();
                       }});
    desk.cashierCashHolder->SetOnClickCallback({this, &CashWindow::SendToOutcomeCash});
    desk.walletWindow->GetWallet().Init();
    uvButton->Initialize(*this);
    printReceiptButton->AddListener({this, &CashWindow::PrintReceipt});
    denyButton->AddListener({this, &CashWindow::Deny});
    correctionButton->onClick.AddListener({this, &CashWindow::CorrectionCash});
    walletButton->onClick.AddListener({this, &CashWindow::ToggleOpenWalletWindow});
    SetEmpty();
    ForEachListener([](const auto& channel, auto listener) {
        if (channel) channel->RegisterListener(std::move(listener));
    });
}

void CashWindow::OnDeInitialize() {
    // Builds the listeners anew from the same object and methods, and the channel has to find the
    // registered ones by comparing them. Channels that are not set are skipped, as they were on
    // registering.
    ForEachListener([](const auto& channel, const auto& listener) {
        if (channel) channel->RemoveListener(listener);
    });
}

void CashWindow::OnCloseWindow() {
    uvButton->SetActiveUVFlashlight(false);
    // ToggleOpenWindow borrowed this button for the window; here it goes back to its other frame.
    toggleCashAndInspectButton->SetParentToCheckModeFrame();
}

void CashWindow::SetEmpty() {
    charge.ClearSelection();
    uvButton->SetActiveUVFlashlight(false);
    desk.SetEmpty();
}

void CashWindow::SendFeedback(MessageType message) const {
    // The channel carries text, so the message travels as the name of its enum value. Renaming a
    // value changes what listeners receive.
    feedbackDialogChannel->RaiseEvent(std::string(Engine::EnumName(message)));
}

// The three outcomes.

bool CashWindow::CanPrintReceipt() const {
    // Missing data is tested first, since the configuration is then asked about the visit itself.
    // A car type must also be selected.
    return !MissingPaymentData() && locks.AllowsHandling() && charge.GetSelectedCarType() &&
           GameConfigurationSO::CanPrintReceipt(currentPaymentData.get());
}

bool CashWindow::CanDeny() const {
    return !MissingPaymentData() && locks.AllowsHandling() && GameConfigurationSO::CanReject(currentPaymentData.get());
}

void CashWindow::PrintReceipt() {
    // Notes still in motion make the click do nothing, without a word, whereas an objection is
    // answered with feedback and leaves the car undecided, so the player can put things right and
    // try again.
    if (!CanPrintReceipt() || !IsAtRest()) return;
    if (const auto objection = FindObjectionToReceipt()) return SendFeedback(*objection);

    DecideCar();
    printReceiptButton->TrySetSelectedStateAnimation();
    // Booking reads the amounts and the flyer from the panels, so it must come before FinishAccept
    // empties the desk.
    BookAccept();
    settlement.PlayAccept(desk, {this, &CashWindow::FinishAccept});
}

std::optional<MessageType> CashWindow::FindObjectionToReceipt() const {
    const PaymentData& visit = *currentPaymentData;
    // The first objection found is the only one reported, so the order of these tests decides
    // which message the player sees.
    if (!visit.CanBeInterrupted()) return MessageType::NoInterruption;
    if (visit.checkCorruption && IncorrectCarType()) return MessageType::IncorrectCarType;
    if (activitySO->noChange && GetOutcomeCash() > 0) return MessageType::NoChange;

    // The driver's own notes do not count as change. With 20 paid for a charge of 12, 8 is due,
    // and 5 of change beside a returned note of his is still too little. If he paid less than the
    // charge, the amount due is negative and nothing is short.
    const bool isShortChanged = GetOutcomeWithoutDriverCash() < GetPaidCash() - GetTotalCharge();
    if (isShortChanged && visit.checkCorruption && !activitySO->noChange) return MessageType::IncorrectChange;
    return std::nullopt;
}

void CashWindow::BookAccept() {
    PaymentData& visit = *currentPaymentData;
    // Before the counterfeits are booked, which may take their fine off the charge.
    if (activitySO->noChange) visit.giftMoney = std::max(GetPaidCash() - GetTotalCorrectCharge(), 0.0f);
    counterfeit.BookAccept(visit, desk.paymentCashPanel->GetTotalCounterfeitCashValue() > 0);

    visit.givenCarType = charge.GetSelectedCarType();
    visit.givenChange = GetOutcomeCash();
    visit.AddFlyer(GetOutcomePamphlet());
    // When no change is given, the surplus has become a gift and is not toll: 20 paid against a
    // correct charge of 15 gives 5 as giftMoney and 15 here.
    visit.tollGainMoney = GetPaidCash() - visit.giftMoney;
}

void CashWindow::FinishAccept() {
    BaseWindow::CloseWindow(true);
    printReceiptButton->TrySetNormalStateAnimation();
    // Emptied before the callback runs: if that sets the next payment, clearing afterwards would
    // wipe the new visit off the desk.
    SetEmpty();
    onPaymentComplete();
}

void CashWindow::Deny() {
    if (!CanDeny() || !IsAtRest()) return;
    DecideCar();
    denyButton->TrySetSelectedStateAnimation();
    // The callback waits until the money is back, the visit is booked and the window has been told
    // to close.
    ReturnMoney({this, [this] {
                     denyButton->TrySetNormalStateAnimation();
                     onPaymentDeny();
                 }});
}

void CashWindow::OnDetainAnimateCash() {
    if (MissingPaymentData() || locks.isCarDecided) return;
    // Unlike the other outcomes, this one may arrive while notes are moving. Deciding at once
    // blocks every other outcome and keeps SetPaymentPanel from bringing new money during the
    // wait.
    DecideCar();
    StartRoutine(DetainWhenAtRest());
}

Engine::Routine CashWindow::DetainWhenAtRest() {
    // A closed window ends the wait too, since it has no settlement to play.
    co_await Engine::Wait::Until([this] { return !isOpened || IsAtRest(); });
    if (isOpened) {
        ReturnMoney({this, &CashWindow::FinishDetain});
    } else {
        FinishDetain();
    }
}

void CashWindow::FinishDetain() const {
    onDetainCashAnimationFinishChannel->RaiseEvent();
    onDetain();
}

void CashWindow::ReturnMoney(Engine::Callback<> onFinish) {
    // The lambda holds its own copy of onFinish because it runs after this method has returned.
    // Booking comes first, so that whoever is called back finds the visit complete.
    settlement.PlayReject(desk, {this, [this, onFinish] {
                                     BookReject();
                                     BaseWindow::CloseWindow(true);
                                     onFinish();
                                 }});
}

void CashWindow::BookReject() {
    PaymentData& visit = *currentPaymentData;
    // The configuration decides whether a rejected driver leaves a trace: either the record of
    // dragged money is reset, or the returned change and the counterfeits are booked. The toll
    // gain is 0 both ways.
    if (GameConfigurationSO::ActiveConfiguration().disableDriverCorruptionOnReject) {
        desk.ResetDraggedMoneyData(visit);
    } else {
        desk.BookReturnedChange(visit);
        counterfeit.BookReject(visit);
    }
    visit.tollGainMoney = 0;
}

void CashWindow::DecideCar() {
    // Not undone by any outcome; SetPayment lifts it for the next visit.
    locks.isCarDecided = true;
    UpdateButtonState();
}

// Asking for other or more money.

void CashWindow::CorrectionCash() {
    if (MissingPaymentData()) return;
    if (!currentPaymentData->CanGiveMoney()) return SendFeedback(MessageType::WaitingGiveMoney);
    if (!currentPaymentData->CanBeInterrupted()) return SendFeedback(MessageType::NoInterruption);
    // What he has not yet handed over is not missing.
    if (isFirstTimeOpenInActivity || isInFirstTimeCashAnimation) return;

    // If false notes were found, they must be replaced first. When the driver has nothing to
    // replace them with, he has already said so, and the && keeps him from being asked again for
    // the shortfall.
    const bool isWilling = !IsFoundCounterfeitMoney() || ReplaceCounterfeitMoney();
    if (isWilling && NotEnoughMoney()) TryAskDriverForExtraMoney(GetTotalCharge() - GetPaidCash());
    UpdateCorrectionButtonInteractable();
}

bool CashWindow::ReplaceCounterfeitMoney() {
    counterfeit.hasCorrectedCounterfeitMoney = true;
    SendFeedback(MessageType::CounterfeitMoney);

    // Measured before the notes are removed, as the panels could not report their value
    // afterwards. False notes already laid out as change count too.
    const float value =
        desk.paymentCashPanel->GetTotalCounterfeitCashValue() + desk.changeCashPanel->GetTotalCounterfeitCashValue();
    // The false notes no longer count as money he brought, and TryAskDriverForExtraMoney adds what
    // replaces them: from 30 with 10 false it falls to 20, and returns to 30 if he can find the
    // full 10.
    currentPaymentData->initialDriverMoney -= value;
    desk.paymentCashPanel->RemoveAllCounterfeitCash();
    desk.changeCashPanel->RemoveAllCounterfeitCash();
    return TryAskDriverForExtraMoney(value);
}

bool CashWindow::TryAskDriverForExtraMoney(float money) {
    PaymentData& visit = *currentPaymentData;
    if (!visit.AnyExtraMoney()) {
        SendFeedback(MessageType::NoMoney);
        return false;
    }
    // What he hands over is booked, not what was asked for, since the two may differ.
    const float retrieved = visit.RetrieveExtraMoney(money);
    visit.initialDriverMoney += retrieved;
    // Passing true draws notes that are never worth more than what remains, so he cannot hand over
    // more than was retrieved. Any fixed notes he still holds go first.
    desk.paymentCashPanel->AddCashFromDriver(visit.cashDistribution->GetCashList(retrieved, true), nullptr);
    return true;
}

// What it hears.

void CashWindow::SendToOutcomeCash(CashUI& cashUI) const {
    // Only the denomination of the clicked note is passed on, not the note itself.
    desk.changeCashPanel->AddChangeCash(cashUI.GetCashSO(), nullptr);
}

void CashWindow::ToggleOpenWalletWindow() const {
    desk.walletWindow->ToggleOpenWindow();
    walletButton->Deselect();
}

void CashWindow::OnCashDraggedIn(CashUI& cashUI, CashContainer* fromContainer, CashContainer* toContainer) {
    if (MissingPaymentData()) return;
    // Set once and not cleared if the note is moved back; it lasts until SetPayment makes a new
    // case.
    if (desk.IsCashierContainer(toContainer) && cashUI.IsCounterfeit()) counterfeit.cashierTakenCounterfeitMoney = true;
    desk.UpdateMoneyCirculation(*currentPaymentData, cashUI, fromContainer, toContainer);
}

void CashWindow::SetFoundCounterfeitMoney(const OffenseSO* offenseSO) {
    // The channel reports offences of every kind, and those that are not about this case are
    // ignored.
    if (!counterfeit.IsAbout(offenseSO)) return;
    counterfeit.hasFoundCounterfeitOffense = true;
    UpdateCorrectionButtonInteractable();
    // The correction button can be renewed at once, but the charge text has to wait for the fine
    // to be booked.
    StartRoutine(Orvex::Utils::WaitRoutine(FINE_DISPLAY_DELAY, {this, &CashWindow::UpdateChargeText}));
}

void CashWindow::OnOffenseMode(bool isActive) {
    locks.isOffenseModeActive = isActive;
    UpdateButtonState();
}

void CashWindow::OnDocumentMode(bool isActive) {
    locks.isDocumentModeActive = isActive;
    UpdateButtonState();
}

void CashWindow::OnToggleEnvironmentShow(bool isShown) const {
    // Changes how the window looks and nothing else; the locks and buttons stay as they are.
    canvasGroup->SetAlpha(isShown ? 1 : onEnvironmentHideOpacity);
}

}  // namespace Kelmor
