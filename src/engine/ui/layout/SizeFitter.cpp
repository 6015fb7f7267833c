/*
 * Resizes an object to its preferred length on the axes that are switched on. LineLayout reads the
 * same FittedSize when it places such a child, so the two agree on the length.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(SizeFitter);

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("width", &SizeFitter::width).Field("height", &SizeFitter::height);
}

std::optional<float> SizeFitter::FittedSize(Axis axis) const {
    if (!(axis == Axis::Horizontal ? width : height)) return std::nullopt;
    return RequestOf(GetObject(), axis).preferred;
}

void SizeFitter::Fit(Axis axis) {
    Transform& transform = GetTransform();
    if (const std::optional<float> size = FittedSize(axis)) transform.SetSize(With(transform.Size(), axis, *size));
}

}  // namespace Engine
