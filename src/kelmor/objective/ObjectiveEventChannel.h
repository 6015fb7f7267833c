#pragma once

#include <memory>

#include "kelmor/objective/ObjectiveData.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

/// A channel whose raises carry either a running objective or, as a request, an objective's asset.
class ObjectiveEventChannel : public Orvex::TypedEventChannelSO<std::shared_ptr<ObjectiveData>> {
public:
    using AssetListener = Engine::Callback<const ObjectiveSO&>;

    static void Describe(Engine::Type<ObjectiveEventChannel>& type);

    using TypedEventChannelSO::RaiseEvent;
    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;

    void RegisterListener(AssetListener listener) { onSOEventRaised.Add(std::move(listener)); }
    void RemoveListener(const AssetListener& listener) { onSOEventRaised.Remove(listener); }
    /// Calls the listeners that take an asset, then those that take nothing.
    void RaiseEvent(const ObjectiveSO& objectiveSO) const;

private:
    Engine::Event<const ObjectiveSO&> onSOEventRaised;
};

}  // namespace Kelmor
