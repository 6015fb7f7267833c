/*
 * Registers the interactable that has no look with the engine.
 */
#include "kelmor/environment/interactable/GenericInteractableObject.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(GenericInteractableObject);

}  // namespace Kelmor
