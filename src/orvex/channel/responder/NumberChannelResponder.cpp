#include "orvex/channel/responder/NumberChannelResponder.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(IntChannelResponder);
ENGINE_REGISTER(FloatChannelResponder);

}  // namespace Orvex
