/*
 * Registers the pool of conversations with the engine; drawing is inherited.
 */
#include "kelmor/dialog_system/request/DialogRandomPoolSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(DialogRandomPoolSO);

}  // namespace Kelmor
