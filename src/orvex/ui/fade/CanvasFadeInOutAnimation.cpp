/*
 * Pulses a canvas group with a looping tween sequence that lives while the component is enabled.
 * Enabling may start it, the registered action can start it too, and disabling kills it through
 * the stored handle.
 */
#include "orvex/ui/fade/CanvasFadeInOutAnimation.h"

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"

namespace Orvex {

ENGINE_REGISTER(CanvasFadeInOutAnimation);

void CanvasFadeInOutAnimation::Describe(Engine::Type<CanvasFadeInOutAnimation>& type) {
    type.Required("canvasGroup", &CanvasFadeInOutAnimation::canvasGroup)
        .Field("fadeDuration", &CanvasFadeInOutAnimation::fadeDuration)
        .Field("holdDuration", &CanvasFadeInOutAnimation::holdDuration)
        .Field("ease", &CanvasFadeInOutAnimation::ease)
        .Field("playAnimationOnEnabel", &CanvasFadeInOutAnimation::playAnimationOnEnabel)
        .Action("PlayAnimation", &CanvasFadeInOutAnimation::PlayAnimation);
}

void CanvasFadeInOutAnimation::PlayAnimation() {
    // Without this, a second call would leave two loops driving the same alpha.
    animationSequence.Kill();
    // The sequence also ends at 0, so one round joins the next without a jump.
    canvasGroup->SetAlpha(0);
    // With the default values a round takes 1 + 1 + 1 = 3 seconds.
    animationSequence = Engine::Tweens::NewSequence()
                            .Append(Engine::Tweens::Fade(*canvasGroup, 1, fadeDuration))
                            .AppendInterval(holdDuration)
                            .Append(Engine::Tweens::Fade(*canvasGroup, 0, fadeDuration))
                            .SetEase(ease)
                            .SetTarget(*this)
                            .Loop();
}

void CanvasFadeInOutAnimation::OnEnabled() {
    if (playAnimationOnEnabel) PlayAnimation();
}

}  // namespace Orvex
