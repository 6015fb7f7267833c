// The operations of Utils.h that work on scene objects.

#include <cmath>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Selectable.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/Utils.h"

namespace Orvex::Utils {

using Engine::Object;
using Engine::Selectable;

void ToggleSceneObjectState(Object& target, bool newState) {
    target.SetActive(newState);
}

Object* GetFirstSelectableElement(Object& target) {
    // The object itself is returned even when its navigation is None, since the filter below
    // applies only to the controls found in the search.
    if (target.GetComponent<Selectable>()) return &target;

    std::vector<Selectable*> controls = target.GetComponentsInChildren<Selectable>();
    std::erase_if(controls,
                  [](const Selectable* control) { return control->GetNavigation() == Selectable::Navigation::None; });
    // Several candidates are only logged. The first one in search order is still returned.
    if (controls.size() > 1) {
        DebugManager::LogColored(fmt::format("{0} contains {1} selectable element", target.Name(), controls.size()),
                                 &target, YELLOW);
    }
    return controls.empty() ? nullptr : &controls.front()->GetObject();
}

float GetAnimatorClipLength(const Engine::Animator& animator) {
    if (!animator.CurrentClip()) throw std::logic_error(animator.Whereabouts() + " plays no clip");
    return animator.ClipLength();
}

void ChangeLayerRecursively(Object& target, const std::string& layerName) {
    target.SetLayer(layerName);
    // Each call handles one object and its direct children, so the recursion reaches every depth.
    for (const auto& child : target.Children()) ChangeLayerRecursively(*child, layerName);
}

void SetAlpha(Engine::Graphic& spriteRenderer, float alpha) {
    // This is the colour overload of Clone: red, green and blue stay and only the alpha is
    // replaced.
    spriteRenderer.SetColor(Clone(spriteRenderer.GetColor(), alpha));
}

float CalculateSignedAngle(const Object& center, const Object& target) {
    const Engine::Vec2 offset = target.GetTransform().WorldPosition() - center.GetTransform().WorldPosition();
    // atan2 gives radians, and dividing by the factor turns them into degrees. Two objects at the
    // same position give a bearing of 0.
    const float bearing = std::atan2(offset.y, offset.x) / Engine::DEGREES_TO_RADIANS;
    // The remainder folds the difference into the half turn on either side of zero: a bearing of
    // 170 and a rotation of -170 differ by 340, which becomes -20.
    return std::remainder(bearing - center.GetTransform().WorldRotation(), 360.0f);
}

}  // namespace Orvex::Utils
