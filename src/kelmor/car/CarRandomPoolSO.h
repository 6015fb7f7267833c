#pragma once

#include "kelmor/car/CarSO.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Kelmor {

/// The vehicle models that a visit draws from.
class CarRandomPoolSO : public Orvex::RandomPoolSO<Engine::Ref<CarSO>> {};

}  // namespace Kelmor
