#pragma once

// What a component derives from, beside Component, to hear the pointer. Only enabled components of active objects are
// told. Hovering is told to the object under the pointer and to all its ancestors; everything else goes to the nearest
// of them that has a handler for it, and there to every such handler.
namespace Engine {

struct PointerEvent;

class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent& event) = 0;
    virtual void OnPointerExit(PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
    /// Comes wherever the pointer is let go, or earlier when the press turns into the drag of another object.
    virtual void OnPointerUp(PointerEvent&) {}
    /// Comes in place of OnPointerUp when a handler has given the press to another object, or to none.
    virtual void OnPressTaken(PointerEvent&) {}
    /// False leaves presses to the ancestors.
    virtual bool TakesPresses() const { return true; }

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The pointer went down and up over this object. Its own drag in between does not matter; another object's does.
    virtual void OnPointerClick(PointerEvent& event) = 0;
    virtual bool TakesClicks() const { return true; }

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// Comes straight after the press, before any movement.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
    virtual bool TakesDrags() const { return true; }

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag was let go over this object.
    virtual void OnDrop(PointerEvent& event) = 0;
    virtual bool TakesDrops() const { return true; }

protected:
    ~DropHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(PointerEvent& event) = 0;
    virtual bool TakesScrolls() const { return true; }

protected:
    ~ScrollHandler() = default;
};

}  // namespace Engine
