/*
 * Registers the type, which adds no fields of its own.
 */
#include "orvex/utility/configuration/UniqueIDSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(UniqueIDSO);

}  // namespace Orvex
