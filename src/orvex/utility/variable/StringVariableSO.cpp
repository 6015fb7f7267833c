/*
 * Describes a text variable and parses values of other kinds into their text form.
 */
#include "orvex/utility/variable/StringVariableSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(StringVariableSO);

void StringVariableSO::Describe(Engine::Type<StringVariableSO>& type) {
    type.Base<VariableSO>()
        .Field("defaultValue", &StringVariableSO::defaultValue)
        .ShortForm(&StringVariableSO::defaultValue)
        .Action("SetValue", &StringVariableSO::SetValue);
}

BoxedValue StringVariableSO::ParseValue(const BoxedValue& value) const {
    // Just a value that holds nothing takes the default. A stored 5 becomes "5", and true becomes
    // "True".
    return value.IsEmpty() ? defaultValue : value.ToText();
}

}  // namespace Orvex
