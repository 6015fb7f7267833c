/*
 * Connects a pointer trigger to the hover and click reactions of the base detector. On creation it
 * subscribes to four pointer actions, and each listener calls the base method that answers to its
 * action. Whether a reaction is allowed is left to the listeners of `canRaiseEventOverride`. On
 * mobile it subscribes to nothing, so no pointer event gets through from here.
 */
#include "orvex/ui/cursor/EventTriggerCursorDetector.h"

#include "engine/core/Application.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerTrigger.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(EventTriggerCursorDetector);

void EventTriggerCursorDetector::Describe(Engine::Type<EventTriggerCursorDetector>& type) {
    type.Base<BaseCursorDetector>().Field("eventTrigger", &EventTriggerCursorDetector::eventTrigger);
}

void EventTriggerCursorDetector::OnCreated() {
    BaseCursorDetector::OnCreated();
    if (Engine::Service<Engine::Screen>().IsMobile()) return;
    // A trigger set through the field wins; the lookup fills in an empty one.
    if (!eventTrigger) eventTrigger = GetComponent<Engine::PointerTrigger>();
    const auto hook = [this](Engine::PointerAction action, void (BaseCursorDetector::*reaction)()) {
        eventTrigger->On(action).Add({this, [this, reaction](Engine::PointerEvent&) { (this->*reaction)(); }});
    };
    hook(Engine::PointerAction::Down, &BaseCursorDetector::TryStartClickEvent);
    hook(Engine::PointerAction::Up, &BaseCursorDetector::TryEndClickEvent);
    hook(Engine::PointerAction::Enter, &BaseCursorDetector::TryStartHoverEvent);
    hook(Engine::PointerAction::Exit, &BaseCursorDetector::TryEndHoverEvent);
}

bool EventTriggerCursorDetector::CanRaiseEvent() const {
    bool canRaise = true;
    // The flag is passed by reference, so it stays true when nobody listens.
    canRaiseEventOverride.Raise(canRaise);
    return canRaise;
}

}  // namespace Orvex
