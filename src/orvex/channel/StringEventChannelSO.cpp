#include "orvex/channel/StringEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(StringEventChannelSO);

void StringEventChannelSO::Describe(Engine::Type<StringEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action(
        "RaiseEvent", [](StringEventChannelSO& self, const std::string& value) { self.RaiseEvent(value); });
}

}  // namespace Orvex
