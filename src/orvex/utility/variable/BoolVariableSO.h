#pragma once

#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

/// A flag.
class BoolVariableSO : public VariableSO {
public:
    static void Describe(Engine::Type<BoolVariableSO>& type);

    bool GetBoolValue() const { return GetValue().ToBool().value_or(defaultValue); }
    void SetValue(bool value) { Write(value); }
    /// Changes what it reads as wherever no value has been stored.
    void SetDefaultValue(bool value) { defaultValue = value; }

    BoxedValue GetDefaultValue() const override { return defaultValue; }
    BoxedValue ParseValue(const BoxedValue& value) const override;

private:
    bool defaultValue = false;
};

}  // namespace Orvex
