#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// Requests to show the loading screen for a while, without a change of scene.
class LoadingScreenEventChannelSO : public BaseEventChannelSO {
public:
    using Listener = Engine::Callback<float, bool, Engine::Callback<>>;

    void RegisterListener(Listener action) { onParameterEventRaised.Add(std::move(action)); }
    void RemoveListener(const Listener& action) { onParameterEventRaised.Remove(action); }

    /// Calls back after `duration` seconds, while the screen is still covered; with no listener, never. With
    /// `instantOffLoading` the loading screen goes before the fade back in, and otherwise after it.
    void RaiseEvent(float duration, bool instantOffLoading, Engine::Callback<> callback) const;

private:
    Engine::Event<float, bool, Engine::Callback<>> onParameterEventRaised;
};

}  // namespace Orvex
