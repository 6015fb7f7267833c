#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

namespace Engine {

class Object;
class Transform;

/// The state of one button's gesture, from the press to the release. Every handler along the way gets the same record,
/// and may hand the rest of the gesture to another object, or end it, by writing `pressed` and `dragged`.
struct PointerEvent {
    PointerButton button = PointerButton::Left;  // a finger is Left

    Vec2 position;       // screen pixels from the bottom-left corner
    Vec2 delta;          // the movement since the last drag event, or since the press
    Vec2 pressPosition;  // where the button went down
    Vec2 scroll;         // wheel notches

    int clickCount = 0;    // 2 for the second of two quick presses on one object, and so on
    double clickTime = 0;  // unscaled seconds, at the press

    Ref<Object> hit;      // the front-most object under the pointer
    Ref<Object> pressed;  // gets the release; once it is replaced, the gesture ends in no click
    Ref<Object> dragged;  // gets the drag
    bool isDragging = false;
    bool usesDragThreshold = true;  // a handler of the potential drag may clear it, to follow the smallest movement

    bool IsLeftButton() const { return button == PointerButton::Left; }
    /// `position` in the local space of a transform, on a canvas or in the world.
    Vec2 PositionIn(const Transform& transform) const;
};

}  // namespace Engine
