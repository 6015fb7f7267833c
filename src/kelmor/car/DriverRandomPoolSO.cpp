/*
 * Registers the pool of people, which takes its drawing from `RandomPoolSO`.
 */
#include "kelmor/car/DriverRandomPoolSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(DriverRandomPoolSO);

}  // namespace Kelmor
