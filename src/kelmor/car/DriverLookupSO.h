#pragma once

#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverRandomPoolSO.h"
#include "orvex/utility/lookup/LookupTableSO.h"

namespace Kelmor {

/// Which pool of people goes with which vehicle model.
class DriverLookupSO : public Orvex::LookupTableSO<Engine::Ref<DriverRandomPoolSO>, Engine::Ref<CarSO>> {};

}  // namespace Kelmor
