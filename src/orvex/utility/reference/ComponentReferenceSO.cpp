/*
 * Describes the reference asset, lets go of its registered object and checks its fallbacks for
 * cycles.
 */
#include "orvex/utility/reference/ComponentReferenceSO.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/Cycles.h"

namespace Orvex {

ENGINE_REGISTER(ComponentReferenceSO);

void ComponentReferenceSO::Describe(Engine::Type<ComponentReferenceSO>& type) {
    type.Field("fallbackReferenceList", &ComponentReferenceSO::fallbackReferenceList)
        .Rule(&ComponentReferenceSO::CheckForCycle);
}

void ComponentReferenceSO::UnSetReferenceObject(const Engine::Object& object) {
    // Objects are compared by address, so a late call from a former object leaves the new one and
    // its cache in place.
    if (referenceObject != &object) return;
    referenceObject = nullptr;
    // Both the cached components and the remembered misses belong to the object that leaves.
    referenceComponents.clear();
}

void ComponentReferenceSO::CheckForCycle(Engine::Findings& findings) const {
    // `GetComponent` descends into the fallbacks without a guard of its own, so A falling back on
    // B and B on A could recurse without end.
    if (LeadsBackToItself(*this, &ComponentReferenceSO::fallbackReferenceList)) {
        findings.Error("'" + Name() + "' falls back on itself", "fallbackReferenceList");
    }
}

}  // namespace Orvex
