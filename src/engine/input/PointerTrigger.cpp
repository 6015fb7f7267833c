/*
 * Registers the trigger's wired events for reflection and looks up what belongs to an action.
 * IsAnyHeard and Raise both cover the wired event and the code listeners of that action.
 */
#include "engine/input/PointerTrigger.h"

#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(PointerTrigger);

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Field("onEnter", &PointerTrigger::onEnter)
        .Field("onExit", &PointerTrigger::onExit)
        .Field("onDown", &PointerTrigger::onDown)
        .Field("onUp", &PointerTrigger::onUp)
        .Field("onClick", &PointerTrigger::onClick)
        .Field("onPotentialDrag", &PointerTrigger::onPotentialDrag)
        .Field("onBeginDrag", &PointerTrigger::onBeginDrag)
        .Field("onDrag", &PointerTrigger::onDrag)
        .Field("onEndDrag", &PointerTrigger::onEndDrag)
        .Field("onDrop", &PointerTrigger::onDrop)
        .Field("onScroll", &PointerTrigger::onScroll);
}

const WiredEvent& PointerTrigger::Wired(PointerAction action) const {
    // Must follow the order of `PointerAction`, whose number is the index: Drop is 9 and finds
    // onDrop. A missing entry would leave a null pointer at the end.
    const std::array<const WiredEvent*, ACTION_COUNT> byAction{&onEnter,   &onExit,          &onDown,      &onUp,
                                                               &onClick,   &onPotentialDrag, &onBeginDrag, &onDrag,
                                                               &onEndDrag, &onDrop,          &onScroll};
    return *byAction[static_cast<size_t>(action)];
}

bool PointerTrigger::IsAnyHeard(std::initializer_list<PointerAction> actions) const {
    return std::ranges::any_of(actions, [this](PointerAction action) {
        return !Wired(action).IsEmpty() || !listeners[static_cast<size_t>(action)].IsEmpty();
    });
}

void PointerTrigger::Raise(PointerAction action, PointerEvent& event) {
    // Wired calls get no event. Code listeners run after them and may change the event, which for
    // presses and drags is the gesture's own record.
    Wired(action).Invoke();
    On(action).Raise(event);
}

}  // namespace Engine
