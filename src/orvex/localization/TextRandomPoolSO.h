#pragma once

#include "orvex/localization/LocTextHelper.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Orvex {

/// A pool of localized texts, such as the closing lines of the boss's memo.
class TextRandomPoolSO : public RandomPoolSO<LocTextHelper> {};

}  // namespace Orvex
