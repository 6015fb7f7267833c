/*
 * Holds a usual set of decorations with overrides for certain car models, and picks the one that
 * applies.
 */
#include "kelmor/car/PropsCarSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/PropsCar.h"

namespace Kelmor {

ENGINE_REGISTER(PropsCarSO);

void PropsCarSO::Describe(Engine::Type<PropsCarSO>& type) {
    type.Field("activeProps", &PropsCarSO::activeProps)
        .Field("overrideActiveProps", &PropsCarSO::overrideActiveProps)
        .ShortForm(&PropsCarSO::activeProps);
}

// The result refers to a list inside this asset, so it must not be kept longer than the asset.
const PropsCarSO::Props& PropsCarSO::GetProps(const Engine::Ref<CarSO>& carSO) const {
    for (const auto& record : overrideActiveProps) {
        if (record.Contains(carSO)) return record.value;
    }
    return activeProps;
}

}  // namespace Kelmor
