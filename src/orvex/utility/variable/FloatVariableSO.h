/*
 * Declares the float variable, which puts typed access on top of boxed storage and uses one
 * default for reading and parsing alike.
 */
#pragma once

#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

/// A real number.
class FloatVariableSO : public NumberVariableSO {
public:
    static void Describe(Engine::Type<FloatVariableSO>& type);

    // The fallback covers a value that is no number, such as a word.
    float GetFloatValue() const { return GetValue().ToFloat().value_or(defaultValue); }
    void SetValue(float value) { Write(value); }
    void AddValue(float value);

    BoxedValue GetDefaultValue() const override { return defaultValue; }
    BoxedValue ParseValue(const BoxedValue& value) const override;

private:
    float defaultValue = 0;
};

}  // namespace Orvex
