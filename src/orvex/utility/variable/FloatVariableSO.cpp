/*
 * Describes a real-number variable and supplies the parse by which adding gets a number from
 * whatever is stored.
 */
#include "orvex/utility/variable/FloatVariableSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(FloatVariableSO);

void FloatVariableSO::Describe(Engine::Type<FloatVariableSO>& type) {
    type.Base<VariableSO>()
        .Field("defaultValue", &FloatVariableSO::defaultValue)
        .ShortForm(&FloatVariableSO::defaultValue)
        .Action("SetValue", &FloatVariableSO::SetValue)
        .Action("AddValue", &FloatVariableSO::AddValue);
}

BoxedValue FloatVariableSO::ParseValue(const BoxedValue& value) const {
    return value.ToFloat().value_or(defaultValue);
}

void FloatVariableSO::AddValue(float value) {
    // The dereference finds a value because `ParseValue` returns a float even for unusable input.
    // With a default of 2 and an old value of "abc", adding 3 gives 5.
    Change([this, value](const BoxedValue& old) { return *ParseValue(old).ToFloat() + value; });
}

}  // namespace Orvex
