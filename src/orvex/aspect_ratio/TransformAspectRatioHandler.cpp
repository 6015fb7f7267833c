/*
 * Writes a variant's pose to a transform, and gives the base handler a condition and a size that
 * both come from the main camera.
 */
#include "orvex/aspect_ratio/TransformAspectRatioHandler.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Orvex {

void TransformRatioConfig::Describe(Engine::Type<TransformRatioConfig>& type) {
    type.Base<AspectRatioConfig>()
        .Field("overridePosition", &TransformRatioConfig::overridePosition)
        .Field("position", &TransformRatioConfig::position)
        .Field("overrideRotation", &TransformRatioConfig::overrideRotation)
        .Field("rotation", &TransformRatioConfig::rotation)
        .Field("overrideScale", &TransformRatioConfig::overrideScale)
        .Field("scale", &TransformRatioConfig::scale);
}

void TransformRatioConfig::Apply(Engine::Transform& transform) const {
    // A part whose flag is off is not written, so it keeps what the object already has.
    if (overridePosition) transform.SetLocalPosition(position);
    // Set in world space, unlike the other two, so a parent's rotation does not add to it.
    if (overrideRotation) transform.SetWorldRotation(rotation);
    if (overrideScale) transform.SetLocalScale(scale);
}

ENGINE_REGISTER(TransformAspectRatioHandler);

void TransformAspectRatioHandler::Describe(Engine::Type<TransformAspectRatioHandler>& type) {
    type.Base<AspectRatioHandler>()
        .Field("isActive", &TransformAspectRatioHandler::isActive)
        .Field("mobileOnly", &TransformAspectRatioHandler::mobileOnly);
}

bool TransformAspectRatioHandler::CanApply() const {
    // `GetScreenSize` dereferences the main camera, so it may be called only when there is one.
    return IsActive() && Engine::Camera::Main();
}

Engine::Vec2 TransformAspectRatioHandler::GetScreenSize() const {
    return Engine::Camera::Main()->PixelSize();
}

}  // namespace Orvex
