/*
 * Joins a clickable scene object to the selection: a click runs the base SelectOffense, and the
 * hold and unhold calls that come back from OffenseManager fire the holder's events and then fix
 * or free the object's hover state.
 */
#include "kelmor/offense/inspection/OffenseHolderObject.h"

#include "engine/reflect/Type.h"
#include "kelmor/environment/interactable/BaseInteractableObject.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseHolderObject);

void OffenseHolderObject::Describe(Engine::Type<OffenseHolderObject>& type) {
    type.Base<OffenseHolder>().Required("interactableObject", &OffenseHolderObject::interactableObject);
}

void OffenseHolderObject::HoldHolderState() {
    onHolderSelected.Invoke();
    interactableObject->SetHoldHoverState(true);
}

// `instant` goes to the unselected event alone; the hover state is freed the same way for both
// values.
void OffenseHolderObject::UnholdHolderState(bool instant) {
    InvokeUnselected(instant);
    interactableObject->SetHoldHoverState(false);
}

void OffenseHolderObject::OnCreated() {
    OffenseHolder::OnCreated();
    interactableObject->onClickEvent.AddListener({this, &OffenseHolder::SelectOffense});
}

void OffenseHolderObject::OnActiveOffense() {
    interactableObject->SetActive(true);
}

void OffenseHolderObject::OnDeactiveOffense() {
    interactableObject->SetActive(false);
}

}  // namespace Kelmor
