/*
 * Fades a main graphic and a list of extra ones to the same alpha, and keeps a record of the main
 * one's alpha. All fades pass through `Fade`, which takes that record before it starts the tweens.
 */
#include "orvex/ui/fade/SpriteFadeController.h"

#include "engine/reflect/Type.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tweens.h"

namespace Orvex {

ENGINE_REGISTER(SpriteFadeController);

void SpriteFadeController::Describe(Engine::Type<SpriteFadeController>& type) {
    type.Required("spriteRenderer", &SpriteFadeController::spriteRenderer)
        .Field("extraRenderers", &SpriteFadeController::extraRenderers)
        .Field("originalAlpha", &SpriteFadeController::originalAlpha)
        .Field("hasSetOriginalAlpha", &SpriteFadeController::hasSetOriginalAlpha)
        .Action("FadeIn", [](SpriteFadeController& fader, float duration) { fader.FadeIn(duration); })
        .Action("FadeOut", [](SpriteFadeController& fader, float duration) { fader.FadeOut(duration); })
        .Action("UpdateOriginalAlpha", &SpriteFadeController::UpdateOriginalAlpha);
}

void SpriteFadeController::FadeInOut(float duration, Engine::Callback<> callbackOnFade,
                                     Engine::Callback<> callbackAfterFade) {
    // The fade back is a fade of its own, so it records again: from 0.8, the way out stores 0.8
    // and the way back stores the alpha reached by then.
    const auto fadeBack = [=, this] {
        callbackOnFade();
        FadeIn(duration, callbackAfterFade);
    };
    FadeOut(duration, {this, fadeBack});
}

void SpriteFadeController::UpdateOriginalAlpha() {
    originalAlpha = spriteRenderer->Alpha();
}

void SpriteFadeController::Fade(float alpha, float duration, Engine::Callback<> callback) {
    if (!hasSetOriginalAlpha) UpdateOriginalAlpha();
    // The extras carry no callback; completion is reported once, by the main graphic's tween
    // below.
    for (const auto& extra : extraRenderers) Engine::Tweens::Fade(*extra, alpha, duration);
    Engine::Tweens::Fade(*spriteRenderer, alpha, duration).OnComplete(std::move(callback));
}

}  // namespace Orvex
