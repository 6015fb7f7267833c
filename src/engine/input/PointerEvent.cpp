/*
 * Converts the pointer's screen position into a transform's local space by inverting its object's
 * screen view.
 */
#include "engine/input/PointerEvent.h"

#include "engine/render/Raycast.h"
#include "engine/scene/Transform.h"

namespace Engine {

Vec2 PointerEvent::PositionIn(const Transform& transform) const {
    return transform.ToLocal(ScreenViewOf(transform.GetObject()).Inverse().Point(position));
}

}  // namespace Engine
