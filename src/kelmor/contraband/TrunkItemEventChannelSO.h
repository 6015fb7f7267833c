#pragma once

#include "kelmor/contraband/TrunkItemSO.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

/// A channel whose raises carry a trunk item, and may carry its amount.
class TrunkItemEventChannelSO : public Orvex::TypedEventChannelSO<Engine::Ref<TrunkItemSO>> {
public:
    using AmountListener = Engine::Callback<const Engine::Ref<TrunkItemSO>&, int>;

    using TypedEventChannelSO::RaiseEvent;
    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;

    void RegisterListener(AmountListener listener) { onMultiparamterEventRaised.Add(std::move(listener)); }
    void RemoveListener(const AmountListener& listener) { onMultiparamterEventRaised.Remove(listener); }
    /// Calls the listeners that take both, then those that take the item, then those that take nothing.
    void RaiseEvent(Engine::Ref<TrunkItemSO> trunkItem, int trunkItemAmount) const;

private:
    Engine::Event<const Engine::Ref<TrunkItemSO>&, int> onMultiparamterEventRaised;
};

}  // namespace Kelmor
