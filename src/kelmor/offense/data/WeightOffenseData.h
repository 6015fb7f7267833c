#pragma once

#include "kelmor/offense/data/OffenseData.h"
#include "orvex/utility/value/Range.h"

namespace Kelmor {

/// The vehicle is heavier than its class allows.
class WeightOffenseData : public OffenseData {
public:
    static void Describe(Engine::Type<WeightOffenseData>& type);

    /// `weight` with an overload on top, drawn anew at each call.
    float GetTotalWeight(float weight) const;

private:
    Orvex::IntRange extraWeightModifier{1, 10};  // per cent
};

}  // namespace Kelmor
