/*
 * Settles a cargo model into one fixed cargo: CreateCargoData stores a single draw, and
 * GetCargoTextHelper on the result then returns that one on each call.
 */
#include "kelmor/document/generation/CargoData.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/random/RandomEngine.h"

namespace Kelmor {

void CargoData::Describe(Engine::Type<CargoData>& type) {
    type.Field("companyTypeTextHelper", &CargoData::companyTypeTextHelper)
        .Field("randomCargo", &CargoData::randomCargo)
        .Field("cargoTextHelperPool", &CargoData::cargoTextHelperPool)
        .Field("cargoTextHelperHelper", &CargoData::cargoTextHelperHelper);
}

CargoData CargoData::CreateCargoData() const {
    CargoData cargo;
    cargo.companyTypeTextHelper = companyTypeTextHelper;
    // The flag starts as true and has to be cleared to mark the cargo as fixed; the pool is left
    // empty as well.
    cargo.randomCargo = false;
    cargo.cargoTextHelperHelper = GetCargoTextHelper();
    return cargo;
}

const Orvex::LocTextHelper& CargoData::GetCargoTextHelper() const {
    if (!randomCargo || cargoTextHelperPool.empty()) return cargoTextHelperHelper;
    return *Orvex::RandomEngine::SelectRandomItem(cargoTextHelperPool, "Cargo", true);
}

}  // namespace Kelmor
