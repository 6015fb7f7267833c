/*
 * Runs the registration of the reference helpers under one object in a single pass, when the
 * component is created and again whenever the method is called.
 */
#include "orvex/utility/reference/ComponentReferenceAssigner.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/reference/ComponentReferenceHelper.h"

namespace Orvex {

ENGINE_REGISTER(ComponentReferenceAssigner);

void ComponentReferenceAssigner::AutoAssignReferenceHelper() const {
    for (auto* helper :
         GetObject().GetComponentsInChildren<ComponentReferenceHelper>(Engine::Search::IncludeInactive)) {
        // A helper that has already registered ignores this call, so the pass can be repeated.
        helper->SetReferenceObject();
    }
}

}  // namespace Orvex
