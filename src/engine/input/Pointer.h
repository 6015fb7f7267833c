#pragma once

#include <array>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/render/Raycast.h"

namespace Engine {

/// Turns what the mouse or the first finger does into calls of the pointer handlers, on canvases and in the world
/// alike. A service that `Input` drives; each button has a gesture of its own.
class Pointer {
public:
    static constexpr float DRAG_THRESHOLD = 10;          // screen pixels
    static constexpr float MULTI_CLICK_INTERVAL = 0.5f;  // unscaled seconds from press to press

    /// Whether the pointer is over the object or one of its descendants.
    bool IsOver(const Object& object) const;

    /// Tells the object's press handlers that the left button is up, whether or not it was down on them. A press that
    /// they do hold ends there, without a click.
    void SendRelease(Object& object);

private:
    friend class Input;

    struct Gesture {
        PointerEvent event;
        Ref<Object> pressHolder;  // What `event.pressed` was before the handlers last had a chance to change it.
        Ref<Object> clickTarget;
        Vec2 draggedTo;
        Ref<Object> lastPressed;  // Outlasts the release, to count clicks.
    };

    void MoveTo(Vec2 newPosition);
    /// Nothing is under the pointer until it moves again.
    void Leave();
    void Press(PointerButton button);
    void Release(PointerButton button);
    void Scroll(Vec2 notches);
    /// Needed every frame, because things also move under a pointer that rests.
    void RefreshHover();

    Object* FrontObject() const { return hovered.empty() ? nullptr : hovered.front().Get(); }
    PointerEvent EventHere() const;
    Gesture& GestureOf(PointerButton button) { return gestures.at(static_cast<size_t>(button)); }
    void CountClick(Gesture& gesture);
    void Drag(Gesture& gesture);
    void BeginDrag(Gesture& gesture);
    void EndPress(Gesture& gesture);
    void FollowRetargeting(Gesture& gesture);

    Vec2 position;
    bool isPresent = false;
    std::array<Gesture, 3> gestures;
    std::vector<Ref<Object>> hovered;  // The front-most object, then its ancestors.

    // Members only to keep their memory.
    std::vector<Ref<Object>> wasHovered;
    std::vector<RaycastHit> hits;
};

}  // namespace Engine
