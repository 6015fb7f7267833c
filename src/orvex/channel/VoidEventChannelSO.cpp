#include "orvex/channel/VoidEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(VoidEventChannelSO);

}  // namespace Orvex
