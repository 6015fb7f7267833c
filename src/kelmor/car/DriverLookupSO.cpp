/*
 * Registers the lookup table, whose behaviour comes from `LookupTableSO`.
 */
#include "kelmor/car/DriverLookupSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(DriverLookupSO);

}  // namespace Kelmor
