#pragma once

#include <string>

#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

/// A text. An empty one is a value too, and does not give way to the default.
class StringVariableSO : public VariableSO {
public:
    static void Describe(Engine::Type<StringVariableSO>& type);

    std::string GetStringValue() const { return GetValue().ToText(); }
    void SetValue(const std::string& value) { Write(value); }

    BoxedValue GetDefaultValue() const override { return defaultValue; }
    BoxedValue ParseValue(const BoxedValue& value) const override;

private:
    std::string defaultValue;
};

}  // namespace Orvex
