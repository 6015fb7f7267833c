/*
 * Describes a flag variable to the engine and turns a boxed value of any kind into a bool.
 */
#include "orvex/utility/variable/BoolVariableSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(BoolVariableSO);

void BoolVariableSO::Describe(Engine::Type<BoolVariableSO>& type) {
    type.Base<VariableSO>()
        .Field("defaultValue", &BoolVariableSO::defaultValue)
        .ShortForm(&BoolVariableSO::defaultValue)
        .Action("SetValue", &BoolVariableSO::SetValue);
}

BoxedValue BoolVariableSO::ParseValue(const BoxedValue& value) const {
    // The text "TRUE" gives true. The number 1 names no flag and gives the default, so the result
    // is a bool in every case.
    return value.ToBool().value_or(defaultValue);
}

}  // namespace Orvex
