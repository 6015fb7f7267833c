#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
template <class T>
class Type;
}  // namespace Engine

namespace Kelmor {

/// A picture of a diary page that fades in as the writing reaches it.
struct DiaryImageAnimation {
    enum class ShowOrder { OnText, BeforeText, AfterText };

    static void Describe(Engine::Type<DiaryImageAnimation>& type);

    bool IsConditionMeet(int paragraph, ShowOrder order) const {
        return paragraph == paragraphIndex && order == showOrder;
    }
    /// `page` holds this record, and its callbacks end with it.
    Engine::Sequence DoAnimate(const Engine::Tracked& page) const;
    void InstantHide() const;
    void InstantShow() const;

    Engine::Ref<Engine::Image> image;
    /// Counts the paragraphs, or the lines, that are not empty.
    int paragraphIndex = 0;
    ShowOrder showOrder = ShowOrder::OnText;
    // Seconds.
    float waitBeforeAnimate = 0;
    float waitAfterAnimate = 0;
    float animateDuration = 2;
    Engine::Ease easeType = Engine::Ease::InSine;
    /// At the end of the wait before, so never without one.
    Engine::WiredEvent onAnimateStart;
    Engine::WiredEvent onAnimateEnd, onInstantHide;
};

}  // namespace Kelmor
