#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// A channel whose raises carry a number, or a number and its maximum. Each form has listeners of its own.
class FloatEventChannelSO : public TypedEventChannelSO<float> {
public:
    using PairedListener = Engine::Callback<float, float>;

    static void Describe(Engine::Type<FloatEventChannelSO>& type);

    using TypedEventChannelSO::RaiseEvent;
    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;

    void RegisterListener(PairedListener listener) { onEventPairedRaised.Add(std::move(listener)); }
    void RemoveListener(const PairedListener& listener) { onEventPairedRaised.Remove(listener); }

    /// Calls the paired listeners, then those without parameters.
    void RaiseEvent(float value, float maxValue) const;

private:
    Engine::Event<float, float> onEventPairedRaised;
};

}  // namespace Orvex
