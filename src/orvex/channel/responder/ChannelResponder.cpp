#include "orvex/channel/responder/ChannelResponder.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(ChannelResponder);

void ChannelResponder::Describe(Engine::Type<ChannelResponder>& type) {
    type.Base<ChannelResponderOf>().Field("eventResponses", &ChannelResponder::eventResponses);
}

}  // namespace Orvex
