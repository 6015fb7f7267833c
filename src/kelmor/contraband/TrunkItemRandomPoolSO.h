#pragma once

#include "kelmor/contraband/TrunkItemSO.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Kelmor {

/// The trunk contents that a visit draws from.
class TrunkItemRandomPoolSO : public Orvex::RandomPoolSO<Engine::Ref<TrunkItemSO>> {};

}  // namespace Kelmor
