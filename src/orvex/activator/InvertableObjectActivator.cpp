/*
 * Adds one more list of bool channels to the object activator, whose values reach the target
 * negated: true switches it off and false switches it on.
 */
#include "orvex/activator/InvertableObjectActivator.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(InvertableObjectActivator);

void InvertableObjectActivator::Describe(Engine::Type<InvertableObjectActivator>& type) {
    type.Base<ObjectActivator>()
        .Field("invertedSetActiveChannelBoolList", &InvertableObjectActivator::invertedSetActiveChannelBoolList)
        .Action("InvertedSetActiveTarget", &InvertableObjectActivator::InvertedSetActiveTarget);
}

void InvertableObjectActivator::RegisterListener() {
    // Without this call the inherited lists would go unheard, as this override replaces the base's
    // registration.
    ObjectActivator::RegisterListener();
    RegisterOnAll(invertedSetActiveChannelBoolList,
                  BoolEventChannelSO::Listener{this, &InvertableObjectActivator::InvertedSetActiveTarget});
}

void InvertableObjectActivator::RemoveListener() {
    // The inherited listeners have to go too, or they would outlive this object in their channels.
    ObjectActivator::RemoveListener();
    RemoveFromAll(invertedSetActiveChannelBoolList,
                  BoolEventChannelSO::Listener{this, &InvertableObjectActivator::InvertedSetActiveTarget});
}

}  // namespace Orvex
