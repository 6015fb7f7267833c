/*
 * Plays one requested animation at a time on a rig and calls back when it completes. BeginRequest
 * stores the callback and raises isPlayingAnimation; FinishRequest, hooked to the rig's
 * completion, calls back and lowers the flag. StartAnimation respects that flag, while
 * ForceStartAnimation does not. Blinking is a separate routine that swaps the base skin and leaves
 * the request state alone.
 */
#include "orvex/rig/RigAnimationDisplay.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigAnimation.h"
#include "engine/tween/Tweens.h"
#include "orvex/rig/RigAnimationChoice.h"
#include "orvex/rig/RigCharacterSkin.h"

namespace Orvex {

ENGINE_REGISTER(RigAnimationDisplay);

void RigAnimationDisplay::Describe(Engine::Type<RigAnimationDisplay>& type) {
    type.Base<RigDisplay>()
        .Required("skeletonAnimation", &RigAnimationDisplay::skeletonAnimation)
        .Field("normalSkin", &RigAnimationDisplay::normalSkin)
        .Field("blinkSkin", &RigAnimationDisplay::blinkSkin)
        .Field("normalHoldTime", &RigAnimationDisplay::normalHoldTime)
        .Field("blinkHoldTime", &RigAnimationDisplay::blinkHoldTime)
        .Action("StartAnimation",
                [](RigAnimationDisplay& display, std::string_view state) { display.StartAnimation(state); })
        .Action("SetActiveRig", &RigAnimationDisplay::SetActiveRig)
        .Action("SetAlpha", &RigAnimationDisplay::SetAlpha)
        .Action("StartBlink", &RigAnimationDisplay::StartBlink)
        .Action("StopBlink", &RigAnimationDisplay::StopBlink);
}

void RigAnimationDisplay::SetCharacterSkin(std::shared_ptr<RigCharacterSkin> skin) {
    TakeRecipe(std::move(skin));
    // An inactive rig is not dressed when it is switched on again either: SetActiveRig only
    // changes the object's state.
    if (IsActiveRig()) Dress(*skeletonAnimation);
}

void RigAnimationDisplay::ForceRebuild() {
    skeletonAnimation->Reinitialize();
    // The dropped request's callback is not called. Without this reset StartAnimation would go on
    // refusing, as the flag is otherwise lowered only by FinishRequest.
    isPlayingAnimation = false;
    SetCharacterSkin(currentSkin);
}

void RigAnimationDisplay::StartAnimation(std::string_view state, Engine::Callback<> callback, bool isLoop) {
    if (isPlayingAnimation) return;
    if (!IsCurrentRigAnimation(*skeletonAnimation, state))
        return ForceStartAnimation(state, std::move(callback), isLoop);

    BeginRequest(std::move(callback));
    // An animation that is still running is not restarted: the request joins it and finishes when
    // it completes. In that case isLoop has no effect, and the animation keeps the looping it was
    // started with.
    if (skeletonAnimation->HasFinished()) skeletonAnimation->Play(state, isLoop);
    skeletonAnimation->SetOnComplete({this, &RigAnimationDisplay::FinishRequest});
}

// Does not look at isPlayingAnimation. A request in progress loses its callback, since
// BeginRequest overwrites it.
void RigAnimationDisplay::ForceStartAnimation(std::string_view state, Engine::Callback<> callback, bool isLoop) {
    BeginRequest(std::move(callback));
    skeletonAnimation->Reinitialize();
    const Engine::RigAnimation* animation = ChooseRigAnimation(*skeletonAnimation, state);
    // Finishing here keeps the flag from staying up with no animation left to complete and lower
    // it.
    if (!animation) return FinishRequest();
    skeletonAnimation->Play(animation->Name(), isLoop, {this, &RigAnimationDisplay::FinishRequest});
}

void RigAnimationDisplay::SetActiveRig(bool isActive) {
    skeletonAnimation->GetObject().SetActive(isActive);
}

bool RigAnimationDisplay::IsActiveRig() const {
    return skeletonAnimation->GetObject().IsActive();
}

void RigAnimationDisplay::SetAlpha(float alpha) {
    skeletonAnimation->SetAlpha(alpha);
}

float RigAnimationDisplay::GetAlpha() const {
    return skeletonAnimation->Alpha();
}

Engine::Tween RigAnimationDisplay::TweenFade(float targetAlpha, float fadeTime) {
    return Engine::Tweens::Fade(*skeletonAnimation, targetAlpha, fadeTime);
}

void RigAnimationDisplay::StartBlink() {
    // The flag only bars a new start; a blink already running goes on until StopBlink.
    if (!GetObject().IsActive() || disableBlinkRoutine) return;
    // Ends the earlier routine first, so that two never swap the skins against each other.
    StopBlink();
    blinkRoutine = StartRoutine(Blink());
}

void RigAnimationDisplay::BeginRequest(Engine::Callback<> callback) {
    onFinishAnimation = std::move(callback);
    isPlayingAnimation = true;
}

void RigAnimationDisplay::FinishRequest() {
    onFinishAnimation();
    isPlayingAnimation = false;
}

// Never ends by itself. With the default times a round takes 0.2 + 0.3 = 0.5 seconds, so the skin
// goes to blinkSkin twice a second.
Engine::Routine RigAnimationDisplay::Blink() {
    while (true) {
        SetBaseSkin(normalSkin);
        co_await Engine::Wait::Seconds(normalHoldTime);
        SetBaseSkin(blinkSkin);
        co_await Engine::Wait::Seconds(blinkHoldTime);
    }
}

}  // namespace Orvex
