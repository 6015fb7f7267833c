/*
 * Fades a figure in to play one animation on it, and fades it out to hide it, switching the rig
 * off once it is invisible. Both directions use the caller's tween, so a new fade replaces the one
 * still running. Nothing here ends an animation by itself: the caller starts the waiting routine
 * and hides the figure.
 */
#include "kelmor/environment/cat/CatAnimationSetting.h"

#include "engine/reflect/Type.h"
#include "orvex/rig/RigAnimationDisplay.h"

namespace Kelmor {

void CatAnimationSetting::Describe(Engine::Type<CatAnimationSetting>& type) {
    type.Required("rigAnimationDisplay", &CatAnimationSetting::rigAnimationDisplay)
        .Field("animationName", &CatAnimationSetting::animationName)
        .Field("animationDuration", &CatAnimationSetting::animationDuration)
        .Field("isLooping", &CatAnimationSetting::isLooping)
        .Field("onAnimationStart", &CatAnimationSetting::onAnimationStart)
        .Field("onAnimationFinish", &CatAnimationSetting::onAnimationFinish);
}

void CatAnimationSetting::PlayAnimation(Engine::Tween& fadeTween, float fadeDuration) const {
    SetActiveRig(true);
    rigAnimationDisplay->ForceStartAnimation(animationName, nullptr, isLooping);
    // Starts from invisible even if an earlier fade left the figure partly shown.
    rigAnimationDisplay->SetAlpha(0);
    fadeTween.Kill();
    fadeTween = rigAnimationDisplay->TweenFade(1, fadeDuration);
    onAnimationStart.Invoke();
}

void CatAnimationSetting::HideAnimation(Engine::Tween& fadeTween, float fadeDuration) const {
    Orvex::RigAnimationDisplay* figure = &*rigAnimationDisplay;
    fadeTween.Kill();
    fadeTween = figure->TweenFade(0, fadeDuration).OnComplete({figure, [figure] { figure->SetActiveRig(false); }});
}

Engine::Routine CatAnimationSetting::WaitAnimationFinish(Engine::Callback<> callback) const {
    // The wait follows the configured seconds, not the rig, so a looping animation ends too. The
    // wired event runs before the callback.
    co_await Engine::Wait::Seconds(animationDuration);
    onAnimationFinish.Invoke();
    callback();
}

void CatAnimationSetting::SetActiveRig(bool isActive) const {
    rigAnimationDisplay->SetActiveRig(isActive);
}

}  // namespace Kelmor
