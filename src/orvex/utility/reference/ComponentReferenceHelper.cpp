/*
 * Ties a scene object to its reference asset, with one flag that the set and unset calls share to
 * keep registration from running twice in a row.
 */
#include "orvex/utility/reference/ComponentReferenceHelper.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Orvex {

ENGINE_REGISTER(ComponentReferenceHelper);

void ComponentReferenceHelper::Describe(Engine::Type<ComponentReferenceHelper>& type) {
    type.Required("componentReference", &ComponentReferenceHelper::componentReference)
        .Action("SetReferenceObject", &ComponentReferenceHelper::SetReferenceObject)
        .Action("UnsetReferenceObject", &ComponentReferenceHelper::UnsetReferenceObject);
}

void ComponentReferenceHelper::SetReferenceObject() {
    // The exchange raises the flag and returns its old state in one step. Passing `this` seeds the
    // asset's cache with the helper itself, under the type `ComponentReferenceHelper`.
    if (!std::exchange(hasSetReferenceObject, true)) componentReference->SetReferenceObject(GetObject(), {this});
}

void ComponentReferenceHelper::UnsetReferenceObject() {
    componentReference->UnSetReferenceObject(GetObject());
    // Cleared even when the asset has passed to another object, so a later set registers this one
    // again.
    hasSetReferenceObject = false;
}

}  // namespace Orvex
