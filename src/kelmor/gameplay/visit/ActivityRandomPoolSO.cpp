/*
 * Registers the pool type, whose drawing comes from its base template.
 */
#include "kelmor/gameplay/visit/ActivityRandomPoolSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/visit/ActivitySO.h"

namespace Kelmor {

ENGINE_REGISTER(ActivityRandomPoolSO);

}  // namespace Kelmor
