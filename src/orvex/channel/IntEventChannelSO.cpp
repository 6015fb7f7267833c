#include "orvex/channel/IntEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(IntEventChannelSO);

void IntEventChannelSO::Describe(Engine::Type<IntEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action("RaiseEvent",
                                           [](IntEventChannelSO& self, int value) { self.RaiseEvent(value); });
}

}  // namespace Orvex
