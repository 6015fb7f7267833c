#include "orvex/channel/responder/BoolChannelResponder.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(BoolChannelResponder);

void BoolChannelResponder::Describe(Engine::Type<BoolChannelResponder>& type) {
    type.Base<ChannelResponderOf>()
        .Field("invertResponse", &BoolChannelResponder::invertResponse)
        .Field("onTrueRespond", &BoolChannelResponder::onTrueRespond)
        .Field("onFalseRespond", &BoolChannelResponder::onFalseRespond);
}

void BoolChannelResponder::PlayResponse(const bool& isActive) {
    (isActive == invertResponse ? onFalseRespond : onTrueRespond).Invoke();
}

}  // namespace Orvex
