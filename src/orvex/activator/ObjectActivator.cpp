/*
 * Registers the activator and adds its required target to the fields of the base.
 */
#include "orvex/activator/ObjectActivator.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(ObjectActivator);

void ObjectActivator::Describe(Engine::Type<ObjectActivator>& type) {
    type.Base<BaseActivator>().Required("targetObject", &ObjectActivator::targetObject);
}

}  // namespace Orvex
