/*
 * Declares a component that implements all the pointer handler interfaces and funnels their calls
 * into one Raise, by action. The Takes overrides answer from who is listening at that moment, so
 * the search for a handler passes over a trigger without listeners for that kind of action.
 * Hovering has no such question and is always passed on.
 */
#pragma once

#include <array>
#include <initializer_list>

#include "engine/input/PointerEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {

// The values index both `listeners` and the table in Wired, so a new action needs a place in that
// table too. Scroll has to stay last, as ACTION_COUNT is derived from it.
enum class PointerAction { Enter, Exit, Down, Up, Click, PotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll };

/// Passes what the pointer does to its object on to wired calls, and then to listeners in code. A press, click, drag,
/// drop or scroll that nobody here listens for is left to the object's ancestors.
class PointerTrigger : public Component,
                       public HoverHandler,
                       public PressHandler,
                       public ClickHandler,
                       public DragHandler,
                       public DropHandler,
                       public ScrollHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    // Adding a listener can also change who gets the input: the first one for Click makes this
    // object take clicks that went to an ancestor before.
    Event<PointerEvent&>& On(PointerAction action) { return listeners.at(static_cast<size_t>(action)); }

private:
    static constexpr size_t ACTION_COUNT = static_cast<size_t>(PointerAction::Scroll) + 1;
    using enum PointerAction;

    void OnPointerEnter(PointerEvent& event) override { Raise(Enter, event); }
    void OnPointerExit(PointerEvent& event) override { Raise(Exit, event); }
    void OnPointerDown(PointerEvent& event) override { Raise(Down, event); }
    void OnPointerUp(PointerEvent& event) override { Raise(Up, event); }
    void OnPointerClick(PointerEvent& event) override { Raise(Click, event); }
    void OnInitializePotentialDrag(PointerEvent& event) override { Raise(PotentialDrag, event); }
    void OnBeginDrag(PointerEvent& event) override { Raise(BeginDrag, event); }
    void OnDrag(PointerEvent& event) override { Raise(Drag, event); }
    void OnEndDrag(PointerEvent& event) override { Raise(EndDrag, event); }
    void OnDrop(PointerEvent& event) override { Raise(Drop, event); }
    void OnScroll(PointerEvent& event) override { Raise(Scroll, event); }

    // Down and Up go together: a trigger heard only for Up still takes the whole press, and
    // ancestors hear neither part.
    bool TakesPresses() const override { return IsAnyHeard({Down, Up}); }
    bool TakesClicks() const override { return IsAnyHeard({Click}); }
    // One listener for any of the four takes the whole drag from the ancestors.
    bool TakesDrags() const override { return IsAnyHeard({PotentialDrag, BeginDrag, Drag, EndDrag}); }
    bool TakesDrops() const override { return IsAnyHeard({Drop}); }
    bool TakesScrolls() const override { return IsAnyHeard({Scroll}); }

    const WiredEvent& Wired(PointerAction action) const;
    bool IsAnyHeard(std::initializer_list<PointerAction> actions) const;
    void Raise(PointerAction action, PointerEvent& event);

    // These are the fields that Describe registers, unlike `listeners`, which code fills through
    // On.
    WiredEvent onEnter, onExit, onDown, onUp, onClick, onPotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop,
        onScroll;
    std::array<Event<PointerEvent&>, ACTION_COUNT> listeners;
};

}  // namespace Engine
