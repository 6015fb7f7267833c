/*
 * Runs a detention as two timed routines that overlap. The main one brings in the guards, empties
 * the car and puts a guard at the wheel; partway through it launches the second, which plays the
 * escort on foot. The end comes from the car, whose finished turn triggers OnSequenceFinish, and
 * not from the escort. Channels announce the stages to the rest of the game.
 */
#include "kelmor/environment/DetainSequencer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/DriverVehicle.h"
#include "kelmor/car/RigCar.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/rig/RigAnimationDisplay.h"
#include "orvex/rig/RigAnimatorDisplay.h"
#include "orvex/utility/AnimatorUtils.h"

namespace Kelmor {

ENGINE_REGISTER(DetainSequencer);

void DetainSequencer::Describe(Engine::Type<DetainSequencer>& type) {
    type.Required("escortDetainedAnimator", &DetainSequencer::escortDetainedAnimator)
        .Required("securityADisplay", &DetainSequencer::securityADisplay)
        .Required("securityBDisplay", &DetainSequencer::securityBDisplay)
        .Required("escortDisplay", &DetainSequencer::escortDisplay)
        .Required("securityDriverSO", &DetainSequencer::securityDriverSO)
        .Required("onCarStartTurnAroundChannel", &DetainSequencer::onCarStartTurnAroundChannel)
        .Required("onStartDetainAnimationChannel", &DetainSequencer::onStartDetainAnimationChannel)
        .Required("onFinishDetainAnimationChannel", &DetainSequencer::onFinishDetainAnimationChannel)
        .Required("onStartEscortAnimationChannel", &DetainSequencer::onStartEscortAnimationChannel)
        .Required("onFinishEscortAnimationChannel", &DetainSequencer::onFinishEscortAnimationChannel)
        .Field("fadeDuration", &DetainSequencer::fadeDuration)
        .Field("fadeEase", &DetainSequencer::fadeEase)
        .Field("delayUntilSecurityFadeIn", &DetainSequencer::delayUntilSecurityFadeIn)
        .Field("delayUntilDriverLeaveCar", &DetainSequencer::delayUntilDriverLeaveCar)
        .Field("delayUntilEscort", &DetainSequencer::delayUntilEscort)
        .Field("delayUntilSecurityEnterCar", &DetainSequencer::delayUntilSecurityEnterCar);
}

// Only one callback is kept, so a new sequence should begin after the previous one has reported
// its end. Without a car the callback is all that happens: no channel is raised.
void DetainSequencer::StartDetainSequence(RigCar* currentCar, Engine::Callback<> onFinishSequence) {
    onFinishSequenceCallback = std::move(onFinishSequence);
    if (!currentCar) return onFinishSequenceCallback();
    StartRoutine(StartSecurityAnimation(currentCar));
}

// The car is taken by value because the routine outlives the call that starts it. With the default
// delays the guards appear at 0.5 s, the driver leaves at 1 s, a guard takes the wheel at 2 s and
// the escort starts at 2.5 s.
Engine::Routine DetainSequencer::StartSecurityAnimation(Engine::Ref<RigCar> car) {
    onStartDetainAnimationChannel->RaiseEvent();
    co_await Engine::Wait::Seconds(delayUntilSecurityFadeIn);
    SecurityFadeIn(*securityADisplay);
    SecurityFadeIn(*securityBDisplay);

    co_await Engine::Wait::Seconds(delayUntilDriverLeaveCar);
    TakeDriverOut(*car);
    // Started but not awaited, so the wait below runs alongside the escort's own delay.
    StartRoutine(StartEscortAnimation());

    co_await Engine::Wait::Seconds(delayUntilSecurityEnterCar);
    SecurityTakeCar(*car);
}

void DetainSequencer::TakeDriverOut(const RigCar& car) {
    SecurityFadeOut(*securityBDisplay);
    car.GetDriverVehicle().DriverFadeOut(fadeDuration, fadeEase);
    const auto& onFoot = car.GetDriverSO()->detainSkin;
    // A driver without a valid skin for this leaves the escort display as it was.
    if (onFoot && onFoot->IsValid()) escortDisplay->SetCharacterSkin(onFoot);
}

Engine::Routine DetainSequencer::StartEscortAnimation() {
    co_await Engine::Wait::Seconds(delayUntilEscort);
    onStartEscortAnimationChannel->RaiseEvent();
    // The object must be active before its animation can be waited for.
    escortDetainedAnimator->GetObject().SetActive(true);
    co_await Orvex::AnimatorUtils::WaitAnimationFinish(escortDetainedAnimator);
    escortDetainedAnimator->GetObject().SetActive(false);
    onFinishEscortAnimationChannel->RaiseEvent();
}

void DetainSequencer::SecurityTakeCar(RigCar& car) {
    SecurityFadeOut(*securityADisplay);
    // The swap happens after the old driver's fade-out has had delayUntilSecurityEnterCar seconds
    // to end: 1 s against a fade of 0.3 s by default. A delay shorter than the fade would make the
    // change visible.
    car.GetDriverVehicle().ChangeDriver(*securityDriverSO);
    car.GetDriverVehicle().DriverFadeIn(fadeDuration, fadeEase);
    car.TurnAround({this, &DetainSequencer::OnSequenceFinish});
    onCarStartTurnAroundChannel->RaiseEvent();
}

void DetainSequencer::OnSequenceFinish() {
    // The fade-outs only bring the guards to zero alpha, so their rigs are switched off here.
    securityADisplay->SetActiveRig(false);
    securityBDisplay->SetActiveRig(false);
    // The starter's callback runs before the channel is raised, so listeners find its effects
    // already in place.
    onFinishSequenceCallback();
    onFinishDetainAnimationChannel->RaiseEvent();
}

void DetainSequencer::SecurityFadeIn(Orvex::RigAnimationDisplay& guard) const {
    guard.SetActiveRig(true);
    // Set outright so that the fade starts from nothing, whatever alpha an earlier sequence left.
    guard.SetAlpha(0);
    guard.TweenFade(1, fadeDuration).SetEase(fadeEase);
}

void DetainSequencer::SecurityFadeOut(Orvex::RigAnimationDisplay& guard) const {
    guard.SetAlpha(1);
    guard.TweenFade(0, fadeDuration).SetEase(fadeEase);
}

}  // namespace Kelmor
