#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Object;

/// Who would answer if the player pressed somewhere. Asking changes nothing.
struct PointerTarget {
    /// At a screen point.
    static PointerTarget At(Vec2 screenPoint);
    /// If the pointer were to hit this object.
    static PointerTarget Of(Object& hit);

    /// The front-most object there, if any.
    Object* hit = nullptr;
    /// It or its nearest ancestor that takes a click, a press or a drag. None where the hit only blocks.
    Object* receiver = nullptr;
    /// There is a receiver, and it is not a locked control.
    bool isInteractable = false;
};

}  // namespace Engine
