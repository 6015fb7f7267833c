/*
 * Registers the channel type that carries CarData; it adds no behaviour.
 */
#include "kelmor/car/CarDataEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CarDataEventChannelSO);

}  // namespace Kelmor
