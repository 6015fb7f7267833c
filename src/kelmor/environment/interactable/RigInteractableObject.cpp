/*
 * Shows hovering by swapping the base skin of a rig figure. The base class decides when; the two
 * hooks here only choose which skin name to apply.
 */
#include "kelmor/environment/interactable/RigInteractableObject.h"

#include "engine/reflect/Type.h"
#include "orvex/rig/RigDisplay.h"

namespace Kelmor {

void RigInteractableObjectData::Describe(Engine::Type<RigInteractableObjectData>& type) {
    type.Field("normalSkin", &RigInteractableObjectData::normalSkin)
        .Field("hoverSkin", &RigInteractableObjectData::hoverSkin);
}

ENGINE_REGISTER(RigInteractableObject);

void RigInteractableObject::Describe(Engine::Type<RigInteractableObject>& type) {
    type.Base<BaseInteractableObject>()
        .Required("rigDisplay", &RigInteractableObject::rigDisplay)
        .Field("interactableData", &RigInteractableObject::interactableData);
}

Orvex::RigDisplay& RigInteractableObject::GetRigDisplay() const {
    // Dereferenced unchecked, as in the hooks below, so the rig display has to be assigned;
    // Describe marks it as required.
    return *rigDisplay;
}

void RigInteractableObject::OnHover() {
    rigDisplay->SetBaseSkin(interactableData.hoverSkin);
}

void RigInteractableObject::OnUnhover() {
    rigDisplay->SetBaseSkin(interactableData.normalSkin);
}

}  // namespace Kelmor
