/*
 * Registers the newspaper channel type, whose behaviour is all inherited.
 */
#include "kelmor/newspaper/NewsEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(NewsEventChannelSO);

}  // namespace Kelmor
