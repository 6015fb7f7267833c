/*
 * Chains the closing animations into stages, where the last animation to end starts the next stage
 * or calls the caller's onFinish. Accepting prints first and then runs three animations; rejecting
 * runs two pairs, one after the other. All stages share a single counter, so one settlement must
 * end before another begins.
 */
#include "kelmor/cashier/window/CashSettlement.h"

#include "engine/reflect/Type.h"
#include "kelmor/cashier/container/CashWallet.h"
#include "kelmor/cashier/container/CashWalletWindow.h"
#include "kelmor/cashier/container/ChangeCashPanel.h"
#include "kelmor/cashier/container/PaymentCashPanel.h"
#include "kelmor/cashier/window/CashDesk.h"
#include "kelmor/cashier/window/ReceiptMachine.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

void CashSettlement::Describe(Engine::Type<CashSettlement>& type) {
    type.Required("receiptMachine", &CashSettlement::receiptMachine)
        .Field("onStartPrintReceiptChannel", &CashSettlement::onStartPrintReceiptChannel)
        .Field("onStartCashAnimationChannel", &CashSettlement::onStartCashAnimationChannel);
}

void CashSettlement::PlayAccept(const CashDesk& desk, Engine::Callback<> onFinish) {
    if (onStartPrintReceiptChannel) onStartPrintReceiptChannel->RaiseEvent();
    // The desk is captured by value, since the callback can outlive the reference passed in.
    receiptMachine->TriggerReceiptAnimation({this, [this, desk, onFinish] { OnReceiptAnimationEnd(desk, onFinish); }});
}

void CashSettlement::PlayReject(const CashDesk& desk, Engine::Callback<> onFinish) {
    if (onStartCashAnimationChannel) onStartCashAnimationChannel->RaiseEvent();
    const auto onEnd = BeginStage(2, {this, [this, desk, onFinish] { GiveBackCash(desk, onFinish); }});
    desk.paymentCashPanel->OnRejectAnimateCash(onEnd);
    desk.changeCashPanel->OnRejectAnimateCash(onEnd);
}

void CashSettlement::OnReceiptAnimationEnd(const CashDesk& desk, Engine::Callback<> onFinish) {
    if (onStartCashAnimationChannel) onStartCashAnimationChannel->RaiseEvent();
    // The count must match the number of animations given onEnd: too high and the stage never
    // ends, too low and it ends early.
    const auto onEnd = BeginStage(3, std::move(onFinish));
    desk.paymentCashPanel->OnAcceptAnimateCash(onEnd);
    desk.changeCashPanel->OnAcceptAnimateCash(onEnd);
    receiptMachine->AnimateReceiptToDriver(onEnd);
}

void CashSettlement::GiveBackCash(const CashDesk& desk, Engine::Callback<> onFinish) {
    const auto onEnd = BeginStage(2, std::move(onFinish));
    desk.cashierCashHolder->OnRejectGiveBackCash(onEnd);
    desk.walletWindow->GetWallet().OnRejectGiveBackCash(onEnd);
}

Engine::Callback<> CashSettlement::BeginStage(int count, Engine::Callback<> next) {
    // Set in full before any animation starts, so one that ends at once takes 3 to 2 and cannot
    // end the stage alone.
    transitionAnimationPlaying = count;
    return {this, [this, next] {
                // The counter is already 0 when next runs, so next may begin a new stage with it.
                if (--transitionAnimationPlaying == 0) next();
            }};
}

}  // namespace Kelmor
