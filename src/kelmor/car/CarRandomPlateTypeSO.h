#pragma once

#include "kelmor/car/CarPlateTypeSO.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Kelmor {

/// The plate kinds that a vehicle model draws from.
class CarRandomPlateTypeSO : public Orvex::RandomPoolSO<Engine::Ref<CarPlateTypeSO>> {};

}  // namespace Kelmor
