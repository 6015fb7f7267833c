#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Graphic;
class Object;

struct RaycastHit {
    Ref<Object> object;
    Ref<Graphic> graphic;
    Vec2 worldPoint;
};

/// Replaces `hits` by every raycast target under a screen point, front-most first: overlay canvases, then what each
/// camera shows. Groups, masks and canvases that do not raycast all count; how transparent a thing is does not.
void RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits);
std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);

/// From an object's world to screen pixels: no change under an overlay canvas, else the view of the camera that shows
/// it, or failing that of the main camera.
Affine ScreenViewOf(const Object& object);

/// The box of screen pixels in which a graphic shows. None when it is inactive, wholly transparent or masked, off the
/// screen, or seen by no camera; what is drawn over it does not count.
std::optional<Rect> VisibleScreenBounds(Graphic& graphic);

}  // namespace Engine
