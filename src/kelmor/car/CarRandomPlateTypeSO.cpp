/*
 * Registers the pool of plate kinds, which takes its drawing from `RandomPoolSO`.
 */
#include "kelmor/car/CarRandomPlateTypeSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CarRandomPlateTypeSO);

}  // namespace Kelmor
