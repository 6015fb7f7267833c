#pragma once

#include "engine/reflect/Type.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

/// Keeps the variables that endings test up to date: while it is enabled, it answers each raise of one channel.
template <class Channel>
class ConclusionUpdaterListen : public Engine::Component {
public:
    static void Describe(Engine::Type<ConclusionUpdaterListen>& type) {
        type.Field("eventChannel", &ConclusionUpdaterListen::eventChannel)
            .Field("respondOnEventRaised", &ConclusionUpdaterListen::respondOnEventRaised);
    }

protected:
    void OnEnabled() final {
        if (eventChannel) RegisterListener(*eventChannel);
    }
    void OnDisabled() final {
        if (eventChannel) RemoveListener(*eventChannel);
    }

    virtual void RegisterListener(Channel& channel) { channel.RegisterListener(VoidListener()); }
    virtual void RemoveListener(Channel& channel) { channel.RemoveListener(VoidListener()); }

private:
    Engine::Callback<> VoidListener() { return {this, &ConclusionUpdaterListen::OnVoidEventRaised}; }
    void OnVoidEventRaised() const { respondOnEventRaised.Invoke(); }

    Engine::Ref<Channel> eventChannel;
    /// Runs after whatever a subclass does with the raised value.
    Engine::WiredEvent respondOnEventRaised;
};

/// Answers a channel of any kind.
class ConclusionUpdaterListenBaseChannel : public ConclusionUpdaterListen<Orvex::BaseEventChannelSO> {};

}  // namespace Kelmor
