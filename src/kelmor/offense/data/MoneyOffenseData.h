#pragma once

#include "kelmor/offense/data/OffenseData.h"

namespace Kelmor {

/// Some of the driver's notes are counterfeit.
class MoneyOffenseData : public OffenseData {};

}  // namespace Kelmor
