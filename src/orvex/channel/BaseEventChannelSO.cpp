#include "orvex/channel/BaseEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(BaseEventChannelSO);

void BaseEventChannelSO::Describe(Engine::Type<BaseEventChannelSO>& type) {
    type.Action("RaiseEvent", &BaseEventChannelSO::RaiseEvent);
}

}  // namespace Orvex
