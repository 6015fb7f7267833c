/*
 * Registers the pool's type; its behaviour comes from the base template.
 */
#include "kelmor/contraband/TrunkItemRandomPoolSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(TrunkItemRandomPoolSO);

}  // namespace Kelmor
