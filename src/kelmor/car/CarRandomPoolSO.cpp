/*
 * Registers the pool of vehicle models, with its behaviour inherited from `RandomPoolSO`.
 */
#include "kelmor/car/CarRandomPoolSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CarRandomPoolSO);

}  // namespace Kelmor
