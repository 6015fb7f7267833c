/*
 * Builds the fade of one picture as a sequence that its page can play, complete or join to others,
 * and can also set the picture to either end state at once. Wired events tell the scene about the
 * start, the end and the hiding.
 */
#include "kelmor/diary/book/DiaryImageAnimation.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

namespace Kelmor {

void DiaryImageAnimation::Describe(Engine::Type<DiaryImageAnimation>& type) {
    using Self = DiaryImageAnimation;
    type.Field("image", &Self::image)
        .Field("paragraphIndex", &Self::paragraphIndex)
        .Field("showOrder", &Self::showOrder)
        .Field("waitBeforeAnimate", &Self::waitBeforeAnimate)
        .Field("waitAfterAnimate", &Self::waitAfterAnimate)
        .Field("animateDuration", &Self::animateDuration)
        .Field("easeType", &Self::easeType)
        .Field("onAnimateStart", &Self::onAnimateStart)
        .Field("onAnimateEnd", &Self::onAnimateEnd)
        .Field("onInstantHide", &Self::onInstantHide);
}

Engine::Sequence DiaryImageAnimation::DoAnimate(const Engine::Tracked& page) const {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // The end event hangs on the sequence and not on the fade, so it comes after waitAfterAnimate
    // and does not depend on an image.
    sequence.OnComplete({&page, [this] { onAnimateEnd.Invoke(); }});
    // At a time scale of 0.5, a wait of 2 is appended as 1 game second, which lasts 2 real
    // seconds. The scale is read once, when the sequence is built.
    if (waitBeforeAnimate > 0) {
        // The wait is in real seconds, and a sequence keeps game time.
        sequence.AppendInterval(waitBeforeAnimate * Engine::Time::Scale());
        sequence.AppendCallback({&page, [this] { onAnimateStart.Invoke(); }});
    }
    if (image) sequence.Append(Engine::Tweens::Fade(*image, 1, animateDuration).SetEase(easeType));
    // Unlike the wait before, this one is not scaled, so it runs in game time.
    if (waitAfterAnimate > 0) sequence.AppendInterval(waitAfterAnimate);
    return sequence;
}

void DiaryImageAnimation::InstantHide() const {
    if (!image) return;
    image->SetAlpha(0);
    onInstantHide.Invoke();
}

void DiaryImageAnimation::InstantShow() const {
    if (!image) return;
    image->SetAlpha(1);
    onAnimateEnd.Invoke();
}

}  // namespace Kelmor
