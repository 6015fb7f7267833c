#pragma once

#include <map>
#include <string>

#include "orvex/utility/variable/BoxedValue.h"

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {

class VariableSO;

/// Values by variable name: the store of a controller, and the form in which variables are saved.
struct VariableRuntimeStatus {
    static void Describe(Engine::Type<VariableRuntimeStatus>& type);

    /// The variable's default when nothing is stored for it.
    BoxedValue GetValue(const VariableSO& variableSO) const;
    /// Empty when nothing is stored under that name.
    BoxedValue GetValue(const std::string& variableName) const;

    void SetValue(const VariableSO& variableSO, const BoxedValue& value);
    void SetValue(const std::string& variableName, const BoxedValue& value) { variableValues[variableName] = value; }
    void Clear() { variableValues.clear(); }

    std::map<std::string, BoxedValue> variableValues;
};

}  // namespace Orvex
