#include "orvex/ui/fade/UIFadeController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "orvex/channel/FadeEventChannelSO.h"

namespace Orvex {
namespace {

bool IsSameColor(Engine::Color a, Engine::Color b) {
    const auto square = [](float difference) { return difference * difference; };
    return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a) < 1e-10f;
}

}  // namespace

ENGINE_REGISTER(UIFadeController);

void UIFadeController::Describe(Engine::Type<UIFadeController>& type) {
    type.Field("fadeChannelSO", &UIFadeController::fadeChannelSO)
        .Required("imageComponent", &UIFadeController::imageComponent)
        .Action("FadeIn", &UIFadeController::FadeIn)
        .Action("FadeOut", &UIFadeController::FadeOut);
}

void UIFadeController::InitiateFade(float duration, Engine::Color desiredColor, Engine::Callback<> callback) {
    if (!CheckFadeQueue(desiredColor)) return callback();
    // A loop, because the callback of one fade may begin another.
    while (activeTween.IsActive()) std::exchange(activeTween, {}).Complete();
    // What was sent to the device while the screen was dark arrives before it lightens, not in a frame that is seen,
    // and what was sent while it lightened arrives before its last step.
    const bool isFadeBack = IsSameColor(desiredColor, FADE_IN_COLOR);
    if (isFadeBack) Engine::Service<Engine::Renderer>().AwaitPictures();
    imageComponent->SetColor(desiredColor.WithAlpha(1 - desiredColor.a));
    if (isFadeBack) {
        callback = [callback] {
            Engine::Service<Engine::Renderer>().AwaitPictures();
            callback();
        };
    }
    activeTween = Engine::Tweens::Tint(*imageComponent, desiredColor, duration).OnComplete(std::move(callback));
}

bool UIFadeController::DarkensScreen() const {
    return imageComponent && imageComponent->GetColor().a > 0;
}

void UIFadeController::OnEnabled() {
    if (fadeChannelSO) fadeChannelSO->OnEventRaised.Add({this, &UIFadeController::InitiateFade});
}

void UIFadeController::OnDisabled() {
    if (fadeChannelSO) fadeChannelSO->OnEventRaised.RemoveAllOf(this);
}

bool UIFadeController::CheckFadeQueue(Engine::Color desiredColor) {
    if (IsSameColor(desiredColor, FADE_OUT_COLOR)) return ++fadeOutCount == 1;
    if (!IsSameColor(desiredColor, FADE_IN_COLOR)) return true;
    fadeOutCount = std::max(fadeOutCount - 1, 0);
    return fadeOutCount == 0;
}

}  // namespace Orvex
