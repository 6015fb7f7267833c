// The operations of Utils.h that work on scene objects.

#include <cmath>

#include "engine/render/Graphic.h"
#include "engine/scene/Transform.h"
#include "orvex/utility/Utils.h"

namespace Orvex::Utils {

using Engine::Object;

void ToggleSceneObjectState(Object& target, bool newState) {
    target.SetActive(newState);
}

void ChangeLayerRecursively(Object& target, const std::string& layerName) {
    target.SetLayer(layerName);
    for (const auto& child : target.Children()) ChangeLayerRecursively(*child, layerName);
}

void SetAlpha(Engine::Graphic& spriteRenderer, float alpha) {
    spriteRenderer.SetColor(Clone(spriteRenderer.GetColor(), alpha));
}

float CalculateSignedAngle(const Object& center, const Object& target) {
    const Engine::Vec2 offset = target.GetTransform().WorldPosition() - center.GetTransform().WorldPosition();
    const float bearing = std::atan2(offset.y, offset.x) / Engine::DEGREES_TO_RADIANS;
    return std::remainder(bearing - center.GetTransform().WorldRotation(), 360.0f);
}

}  // namespace Orvex::Utils
