#pragma once

#include "kelmor/monologue/MonologueSO.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

/// Requests for monologues, each with the callback that runs when it is over.
class MonologueEventChannelSO : public Orvex::TypedEventChannelSO<const MonologueSO*> {
public:
    using RequestListener = Engine::Callback<const MonologueSO*, Engine::Callback<>>;

    using TypedEventChannelSO::RaiseEvent;
    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;
    void RegisterListener(RequestListener listener) { onCallbackEventRaised.Add(std::move(listener)); }
    void RemoveListener(const RequestListener& listener) { onCallbackEventRaised.Remove(listener); }

    /// Calls the request listeners, then those that take only the monologue, then those without parameters.
    void RaiseEvent(const MonologueSO* value, Engine::Callback<> callback) const;
    /// With no monologue it only calls back, and returns false.
    bool RaiseEventAutoResolve(const MonologueSO* value, Engine::Callback<> callback) const;

private:
    Engine::Event<const MonologueSO*, Engine::Callback<>> onCallbackEventRaised;
};

}  // namespace Kelmor
