/*
 * Turns pointer events into clicks and hover looks, governed by two switches. OnCreated hooks up
 * the pointer trigger; entering and leaving go through SetPointerOver to HoverState or
 * UnhoverState, which call the subclass's hook first and the wired event after it. Both switches
 * must be on for a click or a hover, but neither blocks the return to the normal look.
 */
#include "kelmor/environment/interactable/BaseInteractableObject.h"

#include "engine/reflect/Type.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/ui/cursor/EventTriggerCursorDetector.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

void BaseInteractableObject::Describe(Engine::Type<BaseInteractableObject>& type) {
    type.Field("eventTrigger", &BaseInteractableObject::eventTrigger)
        .Field("onClickChannel", &BaseInteractableObject::onClickChannel)
        .Field("setActiveChannel", &BaseInteractableObject::setActiveChannel)
        .Field("onNormalEvent", &BaseInteractableObject::onNormalEvent)
        .Field("onHoverEvent", &BaseInteractableObject::onHoverEvent)
        .Field("onClickEvent", &BaseInteractableObject::onClickEvent)
        .Field("isActive", &BaseInteractableObject::isActive)
        .Field("showDebug", &BaseInteractableObject::showDebug)
        .Action("SetActive", &BaseInteractableObject::SetActive)
        .Action("SetBehaviorActive", &BaseInteractableObject::SetBehaviorActive)
        .Action("SetHoldHoverState", &BaseInteractableObject::SetHoldHoverState);
}

void BaseInteractableObject::OnCreated() {
    if (setActiveChannel) setActiveChannel->RegisterListener({this, &BaseInteractableObject::SetActive});

    using Engine::PointerAction, Engine::PointerEvent;
    AddEvent(PointerAction::Click, {this, [this](PointerEvent&) { OnClick(); }});
    AddEvent(PointerAction::Enter, {this, [this](PointerEvent&) { SetPointerOver(true); }});
    AddEvent(PointerAction::Exit, {this, [this](PointerEvent&) { SetPointerOver(false); }});
    // Raises the event alone. OnUnhover is not called, so a subclass's sprite or skin stays as it
    // was set up.
    onNormalEvent.Invoke();

    cursorDetector = GetComponent<Orvex::EventTriggerCursorDetector>();
    // The cursor detector gets its answer from here, so the cursor follows both switches and the
    // object's own active state.
    if (cursorDetector)
        cursorDetector->canRaiseEventOverride.Add({this, [this](bool& may) { may = IsActiveAndEnabled(); }});
}

void BaseInteractableObject::OnDestroyed() {
    if (setActiveChannel) setActiveChannel->RemoveListener({this, &BaseInteractableObject::SetActive});
    if (cursorDetector) cursorDetector->canRaiseEventOverride.RemoveAllOf(this);
}

void BaseInteractableObject::SetActive(bool active) {
    isActive = active;
    if (showDebug) Orvex::DebugManager::Log(fmt::format("SetActive: {}", active), this);
    // If the pointer already rests on the object, switching it on shows the hover look without a
    // new enter event.
    if (active && isPointerOver) return HoverState();
    UnhoverState();
}

void BaseInteractableObject::SetHoldHoverState(bool hold) {
    // Must be stored before UnhoverState runs, because that returns early while the hold is on.
    isHoldHoverState = hold;
    if (hold) return HoverState();
    UnhoverState();
}

void BaseInteractableObject::AddEvent(Engine::PointerAction eventID, Engine::Callback<Engine::PointerEvent&> callback) {
    // Looked up on first use, so a caller of AddEvent need not wait for OnCreated.
    if (!eventTrigger) eventTrigger = GetComponent<Engine::PointerTrigger>();
    eventTrigger->On(eventID).Add(std::move(callback));
}

void BaseInteractableObject::OnClick() {
    if (!isActive || !isBehaviorActive) return;
    if (onClickChannel) onClickChannel->RaiseEvent();
    onClickEvent.Invoke();
}

void BaseInteractableObject::HoverState() {
    if (!isActive || !isBehaviorActive) return;
    OnHover();
    onHoverEvent.Invoke();
}

void BaseInteractableObject::UnhoverState() {
    if (isHoldHoverState) return;
    OnUnhover();
    onNormalEvent.Invoke();
}

void BaseInteractableObject::SetPointerOver(bool isOver) {
    isOver ? HoverState() : UnhoverState();
    // Recorded even while the object is switched off, since SetActive needs it later to choose the
    // look.
    isPointerOver = isOver;
}

}  // namespace Kelmor
