/*
 * Registers the pool of line sets with the engine; drawing is inherited.
 */
#include "kelmor/dialog_system/request/DialogSetRandomPoolSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(DialogSetRandomPoolSO);

}  // namespace Kelmor
