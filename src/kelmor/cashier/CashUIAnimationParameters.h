#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
template <class T>
class Type;
}  // namespace Engine

namespace Kelmor {

/// How a note, a flyer, a card or a sticker flies from one place to another, growing or shrinking on the way if it
/// likes.
struct CashUIAnimationParameters {
    static void Describe(Engine::Type<CashUIAnimationParameters>& type);

    /// The usual flight to the driver, which ends in nothing.
    static constexpr CashUIAnimationParameters ShrinkingAway() {
        return {.doScale = true, .targetScale = 0, .startScaleAt = 0.6f};
    }

    /// The target is tied to the transform's parent as the flight begins, so a window may move or be resized meanwhile.
    Engine::Tween Animate(Engine::Transform& transform, Engine::Vec2 targetWorldPosition,
                          Engine::Callback<> onFinishCallback) const;

    float moveDuration = 0.4f;  // seconds
    Engine::Ease moveEaseType = Engine::Ease::OutSine;
    bool doScale = false;
    float targetScale = 0;
    float startScaleAt = 0;  // A share of the duration.
    Engine::Ease scaleEaseType = Engine::Ease::OutSine;
};

}  // namespace Kelmor
