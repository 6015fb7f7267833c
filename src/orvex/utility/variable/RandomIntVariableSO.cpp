/*
 * Describes a variable whose reads come from the engine's random generator and not from a stored
 * value.
 */
#include "orvex/utility/variable/RandomIntVariableSO.h"

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(RandomIntVariableSO);

void RandomIntVariableSO::Describe(Engine::Type<RandomIntVariableSO>& type) {
    type.Base<IntVariableSO>()
        .Field("minValue", &RandomIntVariableSO::minValue)
        .Required("maxValue", &RandomIntVariableSO::maxValue);
}

BoxedValue RandomIntVariableSO::GetValue() const {
    // With 1 and 7 this is a six-sided die, as the upper bound is left out.
    return Engine::Random().Range(minValue, maxValue);
}

}  // namespace Orvex
