#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"

namespace Orvex {
class BaseEventChannelSO;
}

namespace Kelmor {

class ActivitySO;
class CashWindow;
class DialogEventChannelSO;
class PaymentData;

using PaymentRecords = std::vector<std::shared_ptr<PaymentData>>;

/// Plays one car's stay at the barrier: what the driver says on arriving, and the line and the events of whichever
/// outcome the player chooses. An outcome that is chosen while he is still talking waits for him to finish.
class VisitDirector : public Engine::Tracked {
public:
    static void Describe(Engine::Type<VisitDirector>& type);

    void Begin(const ActivitySO& activity, std::shared_ptr<PaymentData> paymentData, CashWindow& cashWindow);
    const ActivitySO* GetActivity() const { return currentActivity; }
    const std::shared_ptr<PaymentData>& GetPaymentData() const { return currentPaymentData; }

    void OnCarReachTollGate();

    // The three outcomes.
    /// The toll is paid. After the driver's line the player may raise the barrier.
    void EnableTollGateControl();
    void DenyPayment();
    void DetainDriver();

    void OnTollGateOpened() const;

private:
    using Channel = Engine::Ref<Orvex::BaseEventChannelSO>;
    using Step = void (VisitDirector::*)();

    void OnReachDialogFinish();
    void RefusePayment(Step playLine);
    void DeferUntilArrivalEnds(Step outcome);
    void PlayRejectDialog();
    void PlayDetainDialog();
    Engine::Callback<> Raising(const Channel& channel) const;

    Engine::Ref<DialogEventChannelSO> triggerBallonDialogChannel;
    Channel enableFullscreenCanvasChannel;
    Channel forceDisableToggleCashChannel;
    Channel enableTollGateControlChannel;
    Channel OnOpenGateChannel;
    Channel OnPaymentRejectChannel;
    Channel OnDenyChannel;
    Channel onDetainChannel;

    const ActivitySO* currentActivity = nullptr;
    std::shared_ptr<PaymentData> currentPaymentData;
    Engine::Ref<CashWindow> cashierWindow;
    Engine::Callback<> onReachDialogFinishEvent;
};

}  // namespace Kelmor
