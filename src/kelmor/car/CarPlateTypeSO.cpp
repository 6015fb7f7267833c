/*
 * Registers the plate kind, whose single field, a required sprite, also serves as its short form.
 */
#include "kelmor/car/CarPlateTypeSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CarPlateTypeSO);

void CarPlateTypeSO::Describe(Engine::Type<CarPlateTypeSO>& type) {
    type.Required("plateSprite", &CarPlateTypeSO::plateSprite).ShortForm(&CarPlateTypeSO::plateSprite);
}

}  // namespace Kelmor
