#pragma once

#include "kelmor/car/DriverSO.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Kelmor {

/// The people that a visit draws a driver or a passenger from.
class DriverRandomPoolSO : public Orvex::RandomPoolSO<Engine::Ref<DriverSO>> {};

}  // namespace Kelmor
