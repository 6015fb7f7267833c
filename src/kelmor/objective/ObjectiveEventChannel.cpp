/*
 * Raises an objective's asset to its own set of listeners before the plain raise, and exposes that
 * same raise as an action under the name RaiseEvent.
 */
#include "kelmor/objective/ObjectiveEventChannel.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(ObjectiveEventChannel);

void ObjectiveEventChannel::Describe(Engine::Type<ObjectiveEventChannel>& type) {
    type.Base<BaseEventChannelSO>().Action(
        "RaiseEvent",
        [](ObjectiveEventChannel& self, const ObjectiveSO& objectiveSO) { self.RaiseEvent(objectiveSO); });
}

void ObjectiveEventChannel::RaiseEvent(const ObjectiveSO& objectiveSO) const {
    onSOEventRaised.Raise(objectiveSO);
    RaiseEvent();
}

}  // namespace Kelmor
