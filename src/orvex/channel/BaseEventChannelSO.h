#pragma once

#include "engine/core/Event.h"
#include "orvex/utility/DescriptionSO.h"

namespace Orvex {

/// A shared asset through which components that do not know each other talk. A raise calls the listeners at once, in
/// the order they were registered, and what one of them throws reaches the raiser.
///
///     dayEndChannel->RegisterListener({this, &DeskFan::Stop});  // and the same pair to remove it
class BaseEventChannelSO : public DescriptionSO {
public:
    static void Describe(Engine::Type<BaseEventChannelSO>& type);

    /// A listener without parameters hears every raise of the channel, whatever it carries.
    void RegisterListener(Engine::Callback<> listener) { onEventRaised.Add(std::move(listener)); }
    void RemoveListener(const Engine::Callback<>& listener) { onEventRaised.Remove(listener); }

    void RaiseEvent() const { onEventRaised.Raise(); }

private:
    Engine::Event<> onEventRaised;
};

/// A channel whose raises carry a `T`.
template <class T>
class TypedEventChannelSO : public BaseEventChannelSO {
public:
    using Listener = Engine::Callback<const T&>;

    using BaseEventChannelSO::RaiseEvent;
    using BaseEventChannelSO::RegisterListener;
    using BaseEventChannelSO::RemoveListener;

    virtual void RegisterListener(Listener listener) { onParameterEventRaised.Add(std::move(listener)); }
    virtual void RemoveListener(const Listener& listener) { onParameterEventRaised.Remove(listener); }
    /// Of the listeners that take the value.
    int ListenerCount() const { return onParameterEventRaised.Count(); }

    /// Calls the listeners that take the value, then those that do not. The value is the raise's own, so a listener
    /// may change or drop whatever it was copied from.
    void RaiseEvent(T value) const {
        onParameterEventRaised.Raise(value);
        RaiseEvent();
    }

private:
    Engine::Event<const T&> onParameterEventRaised;
};

}  // namespace Orvex
