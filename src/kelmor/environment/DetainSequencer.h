#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Animator;
}

namespace Orvex {
class BaseEventChannelSO;
class RigAnimationDisplay;
class RigAnimatorDisplay;
}  // namespace Orvex

namespace Kelmor {

class DriverSO;
class RigCar;

/// Plays a detention: two guards appear, one walks the driver away, and the other reverses the car off.
class DetainSequencer : public Engine::Component {
public:
    static void Describe(Engine::Type<DetainSequencer>& type);

    /// Calls back when the car has gone, or at once without a car.
    void StartDetainSequence(RigCar* currentCar, Engine::Callback<> onFinishSequence);

private:
    Engine::Routine StartSecurityAnimation(Engine::Ref<RigCar> car);
    Engine::Routine StartEscortAnimation();
    void TakeDriverOut(const RigCar& car);
    void SecurityTakeCar(RigCar& car);
    void OnSequenceFinish();
    void SecurityFadeIn(Orvex::RigAnimationDisplay& guard) const;
    void SecurityFadeOut(Orvex::RigAnimationDisplay& guard) const;

    Engine::Ref<Engine::Animator> escortDetainedAnimator;  // Its object is active only while it plays.
    Engine::Ref<Orvex::RigAnimationDisplay> securityADisplay, securityBDisplay;
    Engine::Ref<Orvex::RigAnimatorDisplay> escortDisplay;
    Engine::Ref<DriverSO> securityDriverSO;
    Engine::Ref<Orvex::BaseEventChannelSO> onCarStartTurnAroundChannel, onStartDetainAnimationChannel,
        onFinishDetainAnimationChannel, onStartEscortAnimationChannel, onFinishEscortAnimationChannel;

    // Seconds. The last two both count from when the driver leaves the car.
    float fadeDuration = 0.3f;
    Engine::Ease fadeEase = Engine::Ease::OutSine;
    float delayUntilSecurityFadeIn = 0.5f;
    float delayUntilDriverLeaveCar = 0.5f;
    float delayUntilEscort = 1.5f;
    float delayUntilSecurityEnterCar = 1;

    Engine::Callback<> onFinishSequenceCallback;
};

}  // namespace Kelmor
