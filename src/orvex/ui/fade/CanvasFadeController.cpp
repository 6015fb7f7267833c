/*
 * Fades the alpha of a canvas group by tweens that target the group. The public fades all end in
 * `Fade`, and the combined one chains the way back to the completion of the way out.
 */
#include "orvex/ui/fade/CanvasFadeController.h"

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Orvex {

ENGINE_REGISTER(CanvasFadeController);

void CanvasFadeController::Describe(Engine::Type<CanvasFadeController>& type) {
    type.Required("canvasGroup", &CanvasFadeController::canvasGroup)
        .Action("FadeIn", [](CanvasFadeController& fader, float duration) { fader.FadeIn(duration); })
        .Action("FadeOut", [](CanvasFadeController& fader, float duration) { fader.FadeOut(duration); });
}

void CanvasFadeController::FadeInOut(float duration, Engine::Callback<> callbackOnFade,
                                     Engine::Callback<> callbackAfterFade) const {
    // Captures copies, because the fade out may outlast this call and its parameters.
    const auto fadeBack = [=, this] {
        callbackOnFade();
        FadeIn(duration, callbackAfterFade);
    };
    FadeOut(duration, {this, fadeBack});
}

void CanvasFadeController::CancelFades() const {
    Engine::Tweens::KillAll(*canvasGroup);
}

void CanvasFadeController::Fade(float alpha, float duration, Engine::Callback<> callback) const {
    const Engine::Tween fade = Engine::Tweens::Fade(*canvasGroup, alpha, duration).OnComplete(std::move(callback));
    // With a duration of 0, FadeInOut therefore runs both fades and both callbacks before it
    // returns.
    if (duration <= 0) fade.Complete();
}

}  // namespace Orvex
