#pragma once

#include "orvex/utility/variable/IntVariableSO.h"

namespace Orvex {

/// A die for conditions: every read is a new draw, whatever has been written.
class RandomIntVariableSO : public IntVariableSO {
public:
    static void Describe(Engine::Type<RandomIntVariableSO>& type);

    BoxedValue GetDefaultValue() const override { return GetValue(); }
    BoxedValue ParseValue(const BoxedValue&) const override { return GetValue(); }
    BoxedValue GetValue() const override;

private:
    int minValue = 0;
    int maxValue = 0;  // Excluded, unless the two are equal.
};

}  // namespace Orvex
