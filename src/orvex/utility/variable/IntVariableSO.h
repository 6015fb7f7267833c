/*
 * Declares the int variable, whose typed reads, writes and steps work on a boxed value and fall
 * back on a default.
 */
#pragma once

#include <cstdint>

#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

/// A whole number of 32 bits, which wraps round on overflow.
class IntVariableSO : public NumberVariableSO {
public:
    static void Describe(Engine::Type<IntVariableSO>& type);

    // `RandomIntVariableSO` overrides `GetValue`, so there this returns a fresh draw.
    int GetIntValue() const { return GetValue().ToInt().value_or(defaultValue); }
    void SetValue(int value) { Write(value); }
    void IncreaseValue(int addValue = 1);
    void DecreaseValue(int decValue = 1);

    BoxedValue GetDefaultValue() const override { return defaultValue; }
    BoxedValue ParseValue(const BoxedValue& value) const override;

private:
    // Takes 64 bits so that a negated int fits: decreasing by -2147483648 adds 2147483648.
    void Add(std::int64_t amount);

    int defaultValue = 0;
};

}  // namespace Orvex
