#pragma once

#include "kelmor/offense/data/OffenseData.h"

namespace Kelmor {

/// The plate is odd on an even day, or even on an odd one.
class OddEvenPolicyOffenseData : public OffenseData {
public:
    bool IsSameOffense(const OffenseData& other) const override;
};

}  // namespace Kelmor
