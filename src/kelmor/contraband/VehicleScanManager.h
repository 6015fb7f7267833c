#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Orvex {
class BaseEventChannelSO;
}

namespace Kelmor {

class PaymentData;
class TrunkItemEventChannelSO;
class TrunkItemSO;

/// The trunk scanner. It looks into the car when the scanning pose starts, and tells what it found when the pose ends.
class VehicleScanManager : public Engine::Component {
public:
    static void Describe(Engine::Type<VehicleScanManager>& type);

    void SetCurrentPaymentData();
    void CheckVehicle();
    /// A scan that has outlasted its car tells nothing.
    void OnFinishScanAnimation();

private:
    void OnCreated() override;

    Engine::Ref<Engine::AudioSource> indicatorAudioSource;
    Engine::Ref<Orvex::BaseEventChannelSO> onStartActivityChannel, onStartScanningAnimationChannel,
        onFinishScanningAnimationChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> trunkItemDetectedChannel, onEmptyTrunkChannel;
    Engine::Ref<TrunkItemEventChannelSO> onTrunkItemFoundChannel;

    std::shared_ptr<PaymentData> currentPaymentData;
    Engine::Ref<TrunkItemSO> foundTrunkItem;
    int foundTrunkItemAmount = 0;
    bool hasScannedThisVisit = false;
};

}  // namespace Kelmor
