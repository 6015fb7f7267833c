#include "orvex/channel/FloatEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(FloatEventChannelSO);

void FloatEventChannelSO::Describe(Engine::Type<FloatEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action("RaiseEvent",
                                           [](FloatEventChannelSO& self, float value) { self.RaiseEvent(value); });
}

void FloatEventChannelSO::RaiseEvent(float value, float maxValue) const {
    onEventPairedRaised.Raise(value, maxValue);
    RaiseEvent();
}

}  // namespace Orvex
