/*
 * Turns raised channels into calls of the virtual `SetActiveTarget`, with a fixed true, a fixed
 * false or the value that the channel carries, depending on the list. Derived classes supply the
 * switching, and those with lists of their own extend both listener methods.
 */
#include "orvex/activator/BaseActivator.h"

#include "engine/reflect/Type.h"

namespace Orvex {

void BaseActivator::Describe(Engine::Type<BaseActivator>& type) {
    type.Field("setActiveChannelList", &BaseActivator::setActiveChannelList)
        .Field("setDeactiveChannelList", &BaseActivator::setDeactiveChannelList)
        .Field("setActiveChannelBoolList", &BaseActivator::setActiveChannelBoolList)
        .Action("SetActiveTarget", &BaseActivator::SetActiveTarget)
        .Action("ActivateObject", &BaseActivator::ActivateObject)
        .Action("DeactivateObject", &BaseActivator::DeactivateObject);
}

void BaseActivator::RegisterListener() {
    RegisterOnAll(setActiveChannelList, Engine::Callback<>{this, &BaseActivator::ActivateObject});
    RegisterOnAll(setDeactiveChannelList, Engine::Callback<>{this, &BaseActivator::DeactivateObject});
    RegisterOnAll(setActiveChannelBoolList, BoolEventChannelSO::Listener{this, &BaseActivator::SetActiveTarget});
}

// Mirrors `RegisterListener` list by list. The listeners are built anew here, so each must name
// the same object and method as the one registered.
void BaseActivator::RemoveListener() {
    RemoveFromAll(setActiveChannelList, Engine::Callback<>{this, &BaseActivator::ActivateObject});
    RemoveFromAll(setDeactiveChannelList, Engine::Callback<>{this, &BaseActivator::DeactivateObject});
    RemoveFromAll(setActiveChannelBoolList, BoolEventChannelSO::Listener{this, &BaseActivator::SetActiveTarget});
}

}  // namespace Orvex
