/*
 * Registers the vehicle class and lists its name, price and weight limit as fields, none of them
 * required.
 */
#include "kelmor/car/CarTypeSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CarTypeSO);

void CarTypeSO::Describe(Engine::Type<CarTypeSO>& type) {
    type.Field("carTypeName", &CarTypeSO::carTypeName)
        .Field("price", &CarTypeSO::price)
        .Field("maxWeight", &CarTypeSO::maxWeight);
}

}  // namespace Kelmor
