/*
 * Keeps the chain of objects under the pointer and a gesture for each button, and turns moves,
 * presses and releases into handler calls. RefreshHover rebuilds the chain from a raycast, and its
 * front object decides at the press who gets the press, click and drag. These targets last until
 * the release unless a handler rewrites `pressed` or `dragged` in the shared event.
 * FollowRetargeting therefore runs after the press and drag calls to notice a press that changed
 * hands.
 */
#include "engine/input/Pointer.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Handlers.h"
#include "engine/input/Selection.h"

namespace Engine {

using Handlers::Nearest;
using Handlers::Tell;

bool Pointer::IsOver(const Object& object) const {
    return std::ranges::any_of(hovered, [&](const Ref<Object>& each) { return each == &object; });
}

void Pointer::SendRelease(Object& object) {
    if (Gesture& gesture = GestureOf(PointerButton::Left); gesture.event.pressed == &object) {
        // Cleared before the call, so the real release later finds no press or click to finish.
        // The holder goes too, or FollowRetargeting would report the press as taken. `dragged`
        // stays, so a drag goes on.
        gesture.event.pressed = gesture.pressHolder = gesture.clickTarget = nullptr;
    }
    PointerEvent event = EventHere();
    Tell(&object, &PressHandler::OnPointerUp, event);
}

void Pointer::MoveTo(Vec2 newPosition) {
    // After Leave even the old position counts as a move, because the hover chain was emptied.
    if (isPresent && newPosition == position) return;
    position = newPosition;
    isPresent = true;
    RefreshHover();
    for (Gesture& gesture : gestures) Drag(gesture);
}

void Pointer::Leave() {
    // Without presence the refresh skips the raycast, and all that was hovered hears an exit.
    // Gestures stay open until Release, which then finds no object to click or drop on.
    isPresent = false;
    RefreshHover();
}

void Pointer::Press(PointerButton button) {
    RefreshHover();
    const Ref<Object> hit = FrontObject();
    // A press on the selected object or its descendants keeps the selection. Clearing comes before
    // OnPointerDown, so a handler can select anew.
    if (Selection& selection = Service<Selection>(); selection.Current() && !IsOver(*selection.Current())) {
        selection.Clear();
    }

    Gesture& gesture = GestureOf(button);
    PointerEvent& event = gesture.event;
    event.button = button;
    event.position = event.pressPosition = gesture.draggedTo = position;
    event.delta = {};
    event.hit = hit;
    event.usesDragThreshold = true;
    event.dragged = Nearest<DragHandler>(hit.Get());
    gesture.clickTarget = Nearest<ClickHandler>(hit.Get());
    Object* pressTarget = Nearest<PressHandler>(hit.Get());
    // With no press handler around, the click target holds the press. Nobody hears OnPointerDown,
    // but a handler that replaces `pressed` still cancels the click.
    event.pressed = gesture.pressHolder = pressTarget ? pressTarget : gesture.clickTarget;
    // Counted before the handlers run, so OnPointerDown already sees the right clickCount.
    CountClick(gesture);

    Tell(event.pressed, &PressHandler::OnPointerDown, event);
    Tell(event.dragged, &DragHandler::OnInitializePotentialDrag, event);
    FollowRetargeting(gesture);
}

void Pointer::Release(PointerButton button) {
    RefreshHover();
    Gesture& gesture = GestureOf(button);
    PointerEvent& event = gesture.event;
    event.position = position;
    event.hit = FrontObject();

    // Decided before the release, whose handlers may move things about.
    const Ref<Object> clicked =
        gesture.clickTarget == Nearest<ClickHandler>(FrontObject()) ? gesture.clickTarget : nullptr;
    Tell(event.pressed, &PressHandler::OnPointerUp, event);
    Tell(clicked, &ClickHandler::OnPointerClick, event);
    // Drop comes before the end of the drag, while `dragged` still names what is being dropped.
    if (event.isDragging && event.dragged) {
        Tell(Nearest<DropHandler>(event.hit.Get()), &DropHandler::OnDrop, event);
        Tell(event.dragged, &DragHandler::OnEndDrag, event);
    }
    event.isDragging = false;
    // clickCount, clickTime and lastPressed are kept, for the next press to compare with.
    event.pressed = event.dragged = gesture.pressHolder = gesture.clickTarget = nullptr;
}

void Pointer::Scroll(Vec2 notches) {
    PointerEvent event = EventHere();
    event.scroll = notches;
    Tell(Nearest<ScrollHandler>(FrontObject()), &ScrollHandler::OnScroll, event);
}

void Pointer::RefreshHover() {
    hits.clear();
    if (isPresent) RaycastAll(position, hits);
    wasHovered = hovered;
    hovered.clear();
    for (Object* object = hits.empty() ? nullptr : hits.front().object.Get(); object; object = object->Parent()) {
        hovered.emplace_back(object);
    }
    if (hovered == wasHovered) return;

    PointerEvent event = EventHere();
    // Objects in both chains hear nothing: going from one child of a panel to another, the
    // children get an exit and an enter, the panel neither. Exits come first.
    for (const Ref<Object>& object : wasHovered) {
        if (std::ranges::count(hovered, object) == 0) Tell(object, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<Object>& object : hovered) {
        if (std::ranges::count(wasHovered, object) == 0) Tell(object, &HoverHandler::OnPointerEnter, event);
    }
}

PointerEvent Pointer::EventHere() const {
    return {.position = position, .pressPosition = position, .hit = FrontObject()};
}

void Pointer::CountClick(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    const double now = Time::UnscaledElapsed();
    const Ref<Object> target = gesture.clickTarget ? gesture.clickTarget : event.pressed;
    // Measured from the previous press, not the first: presses on one object at 1.0, 1.4 and 1.8
    // seconds count 1, 2, 3, and one at 2.5 starts again at 1. Presses on nothing stay at 1.
    const bool follows = target && target == gesture.lastPressed && now - event.clickTime <= MULTI_CLICK_INTERVAL;
    event.clickCount = follows ? event.clickCount + 1 : 1;
    event.clickTime = now;
    gesture.lastPressed = target;
}

void Pointer::Drag(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    if (!event.dragged) return;
    event.position = position;
    event.delta = position - gesture.draggedTo;
    event.hit = FrontObject();
    if (!event.isDragging) {
        // draggedTo stays at the press until the threshold is passed, so the first OnDrag covers
        // the whole way. Pressed at x 100, a move to 106 does nothing, and one to 112 starts the
        // drag with a delta of 12.
        if (event.usesDragThreshold && glm::distance(position, event.pressPosition) < DRAG_THRESHOLD) return;
        BeginDrag(gesture);
    }
    gesture.draggedTo = position;
    Tell(event.dragged, &DragHandler::OnDrag, event);
    FollowRetargeting(gesture);
}

void Pointer::BeginDrag(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    const Ref<Object> first = event.dragged;
    event.isDragging = true;
    Tell(first, &DragHandler::OnBeginDrag, event);
    FollowRetargeting(gesture);

    // What takes over here starts from where the pointer is now, and has no way to catch up on.
    if (event.dragged != first) event.delta = {};
    // The click survives only if the click target is itself what is dragged. Likewise, a press
    // held by another object ends now with OnPointerUp.
    if (gesture.clickTarget != event.dragged) gesture.clickTarget = nullptr;
    if (event.pressed != event.dragged) EndPress(gesture);
}

void Pointer::EndPress(Gesture& gesture) {
    Tell(gesture.event.pressed, &PressHandler::OnPointerUp, gesture.event);
    // Both are cleared together, so that FollowRetargeting sees no change of hands.
    gesture.event.pressed = gesture.pressHolder = nullptr;
}

void Pointer::FollowRetargeting(Gesture& gesture) {
    if (gesture.event.pressed == gesture.pressHolder) return;
    gesture.clickTarget = nullptr;
    // The old holder is told, with the event already naming the new one. The new one gets no
    // OnPointerDown, just what follows.
    Tell(std::exchange(gesture.pressHolder, gesture.event.pressed), &PressHandler::OnPressTaken, gesture.event);
}

}  // namespace Engine
