#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Findings;
class Graphic;
class Transform;
template <class T>
class Type;
}  // namespace Engine

namespace Orvex {
class ComponentReferenceSO;
}  // namespace Orvex

namespace Kelmor {

/// One step of a `TweenAnimation`. Its type says which of the fields count.
struct TweenData {
    enum class TweenType {
        MoveLocalPosition,         ///< `targetTransform`, by `localMoveDistance`.
        MoveAnchoredPosition,      ///< `rectTransform`, by `anchoredMoveDistance`.
        FadeCanvas,                ///< `canvasGroup`, to `fadeValue`.
        Color,                     ///< `image`, to `colorValue`.
        Scale,                     ///< `targetTransform`, to `scaleValue`.
        MoveFromAnchoredPosition,  ///< `targetRectTransform`, from the source's place back to its own.
        WindowScaleMove,           ///< `windowRectTransform`, out of or into its closed point.
        ToAnchoredPosition,        ///< `rectTransform`, from the source's place to the target's.
        Nothing,                   ///< A pause.
    };

    static void Describe(Engine::Type<TweenData>& type);

    /// Positions are read now, and what is to come from somewhere is put there now.
    Engine::Tween BuildTween() const;

    TweenType tweenType = TweenType::MoveLocalPosition;
    float duration = 0;  // seconds
    Engine::Ease easingType = Engine::DEFAULT_EASE;

    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Engine::Transform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Graphic> image;
    Engine::Vec2 localMoveDistance{0};
    Engine::Vec2 anchoredMoveDistance{0};
    float fadeValue = 0;
    Engine::Color colorValue;
    Engine::Vec2 scaleValue{0};
    Engine::Ref<Engine::Transform> targetRectTransform;
    Engine::Ref<Engine::Transform> sourceRectTransform;

    bool openAnimation = true;
    bool useComponentReference = false;
    Engine::Ref<Engine::Transform> defaultClosedWorldPosition;
    Engine::Ref<Orvex::ComponentReferenceSO> defaultClosedWorldPositionReference;
    Engine::Ref<Orvex::ComponentReferenceSO> targetOpenPositionReference;
    Engine::Ref<Engine::Transform> windowRectTransform;

private:
    bool HasTargets() const;
    Engine::Tween BuildMotion() const;
    Engine::Tween MoveFromSource(Engine::Transform& moved) const;
    Engine::Tween BuildTweenWindow() const;
    void CheckTargets(Engine::Findings& findings) const;
};

}  // namespace Kelmor
