#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

class OffenseHolder;
class OffenseSO;

/// A channel whose raises carry an offence or a piece of evidence. Each form calls its own listeners and then those
/// without parameters.
class OffenseEventChannelSO : public Orvex::TypedEventChannelSO<OffenseSO*> {
public:
    using HolderListener = Engine::Callback<OffenseHolder&>;

    using TypedEventChannelSO::RaiseEvent;
    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;

    static void Describe(Engine::Type<OffenseEventChannelSO>& type);

    void RegisterListener(HolderListener listener) { onHolderEventRaised.Add(std::move(listener)); }
    void RemoveListener(const HolderListener& listener) { onHolderEventRaised.Remove(listener); }
    void RaiseEvent(OffenseHolder& holder) const;

private:
    Engine::Event<OffenseHolder&> onHolderEventRaised;
};

}  // namespace Kelmor
