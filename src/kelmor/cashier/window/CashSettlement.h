#pragma once

#include "engine/scene/Component.h"

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class ReceiptMachine;
struct CashDesk;

/// Plays out the end of a transaction, in which the money, the papers and the receipt each go their way. It books
/// nothing. Every stage starts several animations at once and waits for the last.
class CashSettlement : public Engine::Tracked {
public:
    static void Describe(Engine::Type<CashSettlement>& type);

    /// The receipt is printed; then the payment goes into the till, and the change and the receipt to the driver.
    void PlayAccept(const CashDesk& desk, Engine::Callback<> onFinish);
    /// The panels are cleared; then the till and the wallet give back what they must.
    void PlayReject(const CashDesk& desk, Engine::Callback<> onFinish);

private:
    void OnReceiptAnimationEnd(const CashDesk& desk, Engine::Callback<> onFinish);
    void GiveBackCash(const CashDesk& desk, Engine::Callback<> onFinish);
    /// What each of `count` animations is to call when it ends, which may be before it has returned.
    Engine::Callback<> BeginStage(int count, Engine::Callback<> next);

    Engine::Ref<ReceiptMachine> receiptMachine;
    Engine::Ref<Orvex::BaseEventChannelSO> onStartPrintReceiptChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> onStartCashAnimationChannel;

    int transitionAnimationPlaying = 0;
};

}  // namespace Kelmor
