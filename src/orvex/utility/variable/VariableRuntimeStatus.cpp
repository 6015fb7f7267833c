/*
 * Keeps values in one map keyed by variable name, so variables that share a name share an entry.
 * The overloads that take a variable resolve its name and pass on to those that take a string.
 */
#include "orvex/utility/variable/VariableRuntimeStatus.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

void VariableRuntimeStatus::Describe(Engine::Type<VariableRuntimeStatus>& type) {
    type.Field("variableValues", &VariableRuntimeStatus::variableValues);
}

BoxedValue VariableRuntimeStatus::GetValue(const VariableSO& variableSO) const {
    const BoxedValue stored = GetValue(variableSO.VariableName());
    // A stored value that is itself empty reads as the default too, just like a missing entry.
    return stored.IsEmpty() ? variableSO.GetDefaultValue() : stored;
}

BoxedValue VariableRuntimeStatus::GetValue(const std::string& variableName) const {
    const auto entry = variableValues.find(variableName);
    return entry == variableValues.end() ? BoxedValue() : entry->second;
}

void VariableRuntimeStatus::SetValue(const VariableSO& variableSO, const BoxedValue& value) {
    SetValue(variableSO.VariableName(), value);
}

}  // namespace Orvex
