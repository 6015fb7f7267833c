/*
 * Registers the blocker type, whose behaviour comes entirely from UVDetectionArea.
 */
#include "kelmor/cashier/uv/CashLegalBlocker.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CashLegalBlocker);

}  // namespace Kelmor
