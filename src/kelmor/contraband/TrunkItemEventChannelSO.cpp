/*
 * Serves listeners with and without the amount from a single raise.
 */
#include "kelmor/contraband/TrunkItemEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(TrunkItemEventChannelSO);

void TrunkItemEventChannelSO::RaiseEvent(Engine::Ref<TrunkItemSO> trunkItem, int trunkItemAmount) const {
    onMultiparamterEventRaised.Raise(trunkItem, trunkItemAmount);
    // Picks the base's overload with one argument, so this doesn't call itself.
    RaiseEvent(trunkItem);
}

}  // namespace Kelmor
