/*
 * Runs a visit as a chain of dialog callbacks. Begin sets the car and its payment, arrival plays
 * the opening dialog, and the end of that dialog sets `hasFinishDialog`. An outcome chosen after
 * that plays its line at once; an earlier one leaves a step in `onReachDialogFinishEvent` to run
 * when the dialog ends. Begin must come before arrival and the outcomes, which use the activity
 * and the payment unchecked.
 */
#include "kelmor/gameplay/loop/VisitDirector.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Kelmor {

void VisitDirector::Describe(Engine::Type<VisitDirector>& type) {
    using Self = VisitDirector;
    // The four channels bound with Field may be left unset: each is tested before it is raised.
    type.Required("triggerBallonDialogChannel", &Self::triggerBallonDialogChannel)
        .Required("enableFullscreenCanvasChannel", &Self::enableFullscreenCanvasChannel)
        .Required("forceDisableToggleCashChannel", &Self::forceDisableToggleCashChannel)
        .Required("enableTollGateControlChannel", &Self::enableTollGateControlChannel)
        .Field("OnOpenGateChannel", &Self::OnOpenGateChannel)
        .Field("OnPaymentRejectChannel", &Self::OnPaymentRejectChannel)
        .Field("OnDenyChannel", &Self::OnDenyChannel)
        .Field("onDetainChannel", &Self::onDetainChannel);
}

void VisitDirector::Begin(const ActivitySO& activity, std::shared_ptr<PaymentData> paymentData,
                          CashWindow& cashWindow) {
    currentActivity = &activity;
    currentPaymentData = std::move(paymentData);
    cashierWindow = &cashWindow;
    // Here and not on arrival: an outcome may be chosen while the car is still rolling up.
    onReachDialogFinishEvent = nullptr;
}

void VisitDirector::OnCarReachTollGate() {
    currentActivity->RunActivityEvents(ActivityEventTrigger::OnReach);
    triggerBallonDialogChannel->RaiseAutoResolveEvent(currentPaymentData->reachTollGateDialog,
                                                      {this, &VisitDirector::OnReachDialogFinish});
}

void VisitDirector::OnReachDialogFinish() {
    // Set before the waiting step runs: EnableTollGateControl tests this flag again, and would put
    // itself off once more if it were still false.
    currentPaymentData->hasFinishDialog = true;
    cashierWindow->SetPaymentPanel();
    cashierWindow->UpdateButtonState();
    // The step is taken out before it runs, so it plays only once. Where no outcome has been
    // chosen yet, the callback is empty and this relies on it doing nothing.
    std::exchange(onReachDialogFinishEvent, nullptr)();
}

void VisitDirector::EnableTollGateControl() {
    if (!currentPaymentData->hasFinishDialog) {
        // The whole outcome is put off, so its success events wait for the second call and run
        // only once.
        DeferUntilArrivalEnds(&VisitDirector::EnableTollGateControl);
        forceDisableToggleCashChannel->RaiseEvent();
        return;
    }
    currentActivity->RunActivityEvents(ActivityEventTrigger::OnSuccess);
    triggerBallonDialogChannel->RaiseEvent(currentPaymentData->GetSuccessDialog(),
                                           Raising(enableTollGateControlChannel));
}

void VisitDirector::DenyPayment() {
    // Unlike the events of a paid toll, these run at once, even while the driver is still talking;
    // only the line can wait. DetainDriver does the same.
    currentActivity->RunActivityEvents(ActivityEventTrigger::OnDeny);
    RefusePayment(&VisitDirector::PlayRejectDialog);
}

void VisitDirector::DetainDriver() {
    currentActivity->RunActivityEvents(ActivityEventTrigger::OnDetain);
    RefusePayment(&VisitDirector::PlayDetainDialog);
}

void VisitDirector::OnTollGateOpened() const {
    if (OnOpenGateChannel) OnOpenGateChannel->RaiseEvent();
}

void VisitDirector::RefusePayment(Step playLine) {
    // Raised for a denial and a detention alike, before either line is played.
    if (OnPaymentRejectChannel) OnPaymentRejectChannel->RaiseEvent();
    if (currentPaymentData->hasFinishDialog) {
        (this->*playLine)();
    } else {
        DeferUntilArrivalEnds(playLine);
    }
}

void VisitDirector::DeferUntilArrivalEnds(Step outcome) {
    // There is room for one step, so a later choice made during the opening dialog replaces the
    // earlier one.
    onReachDialogFinishEvent = {this, outcome};
    enableFullscreenCanvasChannel->RaiseEvent();
}

void VisitDirector::PlayRejectDialog() {
    triggerBallonDialogChannel->RaiseEvent(currentPaymentData->GetRejectDialog(), Raising(OnDenyChannel), {},
                                           /*useFullscreenCanvas=*/true);
}

void VisitDirector::PlayDetainDialog() {
    triggerBallonDialogChannel->RaiseEvent(currentPaymentData->GetDetainDialog(), Raising(onDetainChannel), {},
                                           /*useFullscreenCanvas=*/true);
}

Engine::Callback<> VisitDirector::Raising(const Channel& channel) const {
    // The lambda holds its own copy of the channel reference, since it runs after this method has
    // returned.
    return {this, [channel] {
                if (channel) channel->RaiseEvent();
            }};
}

}  // namespace Kelmor
