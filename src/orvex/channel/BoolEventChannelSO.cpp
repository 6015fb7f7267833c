#include "orvex/channel/BoolEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(BoolEventChannelSO);

void BoolEventChannelSO::Describe(Engine::Type<BoolEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action("RaiseEvent",
                                           [](BoolEventChannelSO& self, bool value) { self.RaiseEvent(value); });
}

}  // namespace Orvex
