/*
 * Exposes the raise that takes an offence as a named action, and implements the one that takes a
 * holder.
 */
#include "kelmor/offense/OffenseEventChannelSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/offense/OffenseSO.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseEventChannelSO);

void OffenseEventChannelSO::Describe(Engine::Type<OffenseEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action(
        "RaiseEvent", [](OffenseEventChannelSO& self, OffenseSO* offense) { self.RaiseEvent(offense); });
}

void OffenseEventChannelSO::RaiseEvent(OffenseHolder& holder) const {
    onHolderEventRaised.Raise(holder);
    // This form hands over neither the holder nor an offence.
    RaiseEvent();
}

}  // namespace Kelmor
