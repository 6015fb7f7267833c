/*
 * Turns one authored step into a tween, with the step's type deciding which fields are read.
 * BuildTween first asks HasTargets whether the needed references are set, and only then lets
 * BuildMotion dereference them. The same test serves as a rule on the authored data, so what is
 * reported as incomplete is exactly what would yield an empty tween. Some builders also move their
 * object at once, so building a step is not free of side effects.
 */
#include "kelmor/ui/transition/TweenData.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "kelmor/ui/transition/WindowMotion.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {
namespace {

const Engine::Transform* PlaceOf(const Engine::Ref<Orvex::ComponentReferenceSO>& reference) {
    return reference ? reference->GetComponent<Engine::Transform>() : nullptr;
}

}  // namespace

void TweenData::Describe(Engine::Type<TweenData>& type) {
    type.Required("tweenType", &TweenData::tweenType)
        .Field("duration", &TweenData::duration)
        .Field("easingType", &TweenData::easingType)
        .Field("targetTransform", &TweenData::targetTransform)
        .Field("rectTransform", &TweenData::rectTransform)
        .Field("canvasGroup", &TweenData::canvasGroup)
        .Field("image", &TweenData::image)
        .Field("localMoveDistance", &TweenData::localMoveDistance)
        .Field("anchoredMoveDistance", &TweenData::anchoredMoveDistance)
        .Field("fadeValue", &TweenData::fadeValue)
        .Field("colorValue", &TweenData::colorValue)
        .Field("scaleValue", &TweenData::scaleValue)
        .Field("targetRectTransform", &TweenData::targetRectTransform)
        .Field("sourceRectTransform", &TweenData::sourceRectTransform)
        .Field("openAnimation", &TweenData::openAnimation)
        .Field("useComponentReference", &TweenData::useComponentReference)
        .Field("defaultClosedWorldPosition", &TweenData::defaultClosedWorldPosition)
        .Field("defaultClosedWorldPositionReference", &TweenData::defaultClosedWorldPositionReference)
        .Field("targetOpenPositionReference", &TweenData::targetOpenPositionReference)
        .Field("windowRectTransform", &TweenData::windowRectTransform)
        .Rule(&TweenData::CheckTargets);
}

Engine::Tween TweenData::BuildTween() const {
    // The test guards every dereference in BuildMotion, so a new type needs a case in both
    // switches.
    return HasTargets() ? BuildMotion().SetEase(easingType) : Engine::Tween();
}

bool TweenData::HasTargets() const {
    switch (tweenType) {
        case TweenType::MoveLocalPosition:
        case TweenType::Scale: return targetTransform != nullptr;
        case TweenType::MoveAnchoredPosition: return rectTransform != nullptr;
        case TweenType::FadeCanvas: return canvasGroup != nullptr;
        case TweenType::Color: return image != nullptr;
        case TweenType::MoveFromAnchoredPosition: return sourceRectTransform && targetRectTransform;
        // Only the window itself is required. The closed and open places may be null and the step
        // still counts as complete.
        case TweenType::WindowScaleMove: return windowRectTransform != nullptr;
        case TweenType::ToAnchoredPosition: return rectTransform && sourceRectTransform && targetRectTransform;
        case TweenType::Nothing: return true;
    }
    // Reached only by a value outside the enum, which then counts as lacking its targets.
    return false;
}

Engine::Tween TweenData::BuildMotion() const {
    using namespace Engine::Tweens;
    switch (tweenType) {
        case TweenType::MoveLocalPosition:
            // The distance is added to the position at build time. From a local x of 100, a
            // distance of 30 leads to 130; built again once there, the same step leads to 160.
            return MoveLocal(*targetTransform, targetTransform->LocalPosition() + localMoveDistance, duration);
        case TweenType::MoveAnchoredPosition:
            return MoveAnchored(*rectTransform, rectTransform->AnchoredPosition() + anchoredMoveDistance, duration);
        // This and the colour and scale steps take absolute end values, so building them again
        // leads to the same end.
        case TweenType::FadeCanvas: return Fade(*canvasGroup, fadeValue, duration);
        case TweenType::Color: return Tint(*image, colorValue, duration);
        case TweenType::Scale: return Scale(*targetTransform, scaleValue, duration);
        // The target is itself what moves here, while ToAnchoredPosition below moves a third
        // object and leaves the target where it is.
        case TweenType::MoveFromAnchoredPosition: return MoveFromSource(*targetRectTransform);
        case TweenType::WindowScaleMove: return BuildTweenWindow();
        case TweenType::ToAnchoredPosition: return MoveFromSource(*rectTransform);
        case TweenType::Nothing: return Interval(duration);
    }
    return {};
}

Engine::Tween TweenData::MoveFromSource(Engine::Transform& moved) const {
    // Read before anything is moved, because the moved object may be the target itself. With the
    // target at x 0 and the source at 300, it jumps to 300 and travels back to 0; read afterwards,
    // the destination would be 300 too and nothing would move.
    const Engine::Vec2 destination = targetRectTransform->AnchoredPosition();
    moved.SetAnchoredPosition(sourceRectTransform->AnchoredPosition());
    return Engine::Tweens::MoveAnchored(moved, destination, duration);
}

Engine::Tween TweenData::BuildTweenWindow() const {
    Engine::Transform& window = *windowRectTransform;
    // The flag picks one source for the closed place, and an unset one gives null without trying
    // the other.
    const Engine::Transform* closedPlace =
        useComponentReference ? PlaceOf(defaultClosedWorldPositionReference) : defaultClosedWorldPosition.Get();
    // Closing returns before the open place is looked at, so the window shrinks from wherever it
    // stands.
    if (!openAnimation) return WindowMotion::ShrinkInto(window, closedPlace, duration, easingType);
    // The window is put at its open place before the growing motion is built from it. Without such
    // a reference it opens where it already is.
    if (const Engine::Transform* openPlace = PlaceOf(targetOpenPositionReference))
        window.SetWorldPosition(openPlace->WorldPosition());
    return WindowMotion::GrowFrom(window, closedPlace, duration, easingType);
}

// Applies the same test as BuildTween, and names the step's type in the error.
void TweenData::CheckTargets(Engine::Findings& findings) const {
    if (!HasTargets()) findings.Error(fmt::format("a {} step lacks what it is to move", Engine::EnumName(tweenType)));
}

}  // namespace Kelmor
