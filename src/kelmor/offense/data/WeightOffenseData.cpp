/*
 * Adds a randomly drawn percentage to a given weight.
 */
#include "kelmor/offense/data/WeightOffenseData.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(WeightOffenseData);

void WeightOffenseData::Describe(Engine::Type<WeightOffenseData>& type) {
    type.Base<OffenseData>().Field("extraWeightModifier", &WeightOffenseData::extraWeightModifier);
}

float WeightOffenseData::GetTotalWeight(float weight) const {
    // A draw of 5 turns a weight of 2000 into 2000 + 100 = 2100.
    return weight + weight * static_cast<float>(extraWeightModifier.GetRandomInt()) / 100;
}

}  // namespace Kelmor
