/*
 * Describes a whole-number variable and does its arithmetic, where increase and decrease both lead
 * to one signed addition applied through `Change`.
 */
#include "orvex/utility/variable/IntVariableSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(IntVariableSO);

void IntVariableSO::Describe(Engine::Type<IntVariableSO>& type) {
    // The two step actions are each listed twice because a member pointer carries no default
    // argument. The lambdas offer the form without a number, which steps by 1.
    type.Base<VariableSO>()
        .Field("defaultValue", &IntVariableSO::defaultValue)
        .ShortForm(&IntVariableSO::defaultValue)
        .Action("SetValue", &IntVariableSO::SetValue)
        .Action("IncreaseValue", [](IntVariableSO& self) { self.IncreaseValue(); })
        .Action("IncreaseValue", &IntVariableSO::IncreaseValue)
        .Action("DecreaseValue", [](IntVariableSO& self) { self.DecreaseValue(); })
        .Action("DecreaseValue", &IntVariableSO::DecreaseValue);
}

BoxedValue IntVariableSO::ParseValue(const BoxedValue& value) const {
    // Nothing is rounded: a stored 2.5 gives the default.
    return value.ToInt().value_or(defaultValue);
}

void IntVariableSO::IncreaseValue(int addValue) {
    Add(addValue);
}

void IntVariableSO::DecreaseValue(int decValue) {
    // Widened before the negation, since the lowest int has no positive counterpart in 32 bits.
    Add(-std::int64_t{decValue});
}

// Summed in 64 bits, where nothing overflows; narrowing the sum is what wraps.
void IntVariableSO::Add(std::int64_t amount) {
    // For example, 2147483647 plus 1 is 2147483648 in the sum and narrows to -2147483648.
    Change([this, amount](const BoxedValue& old) { return static_cast<int>(*ParseValue(old).ToInt() + amount); });
}

}  // namespace Orvex
