#pragma once

#include "orvex/utility/random/RandomPoolSO.h"

namespace Kelmor {

class ActivitySO;

/// The extra cars of a day.
class ActivityRandomPoolSO : public Orvex::RandomPoolSO<Engine::Ref<ActivitySO>> {};

}  // namespace Kelmor
