/*
 * Registers the pool type with the engine; its behaviour is all inherited.
 */
#include "orvex/localization/TextRandomPoolSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(TextRandomPoolSO);

}  // namespace Orvex
