/*
 * Gives a story visitor's city and plate, either fixed by the asset or drawn for the visit. The
 * caller asks for the city first, keeps it, and passes it back for the plate, because a second
 * call could draw another city.
 */
#include "kelmor/car/DriverStatusSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/car/CarPlate.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"

namespace Kelmor {

ENGINE_REGISTER(DriverStatusSO);

void DriverStatusSO::Describe(Engine::Type<DriverStatusSO>& type) {
    type.Required("driverSO", &DriverStatusSO::driverSO)
        .Required("carSO", &DriverStatusSO::carSO)
        .Field("randomCarPlate", &DriverStatusSO::randomCarPlate)
        .Field("citySO", &DriverStatusSO::citySO)
        .Field("carPlateNumber", &DriverStatusSO::carPlateNumber)
        .Rule(&DriverStatusSO::CheckCity);
}

CitySO* DriverStatusSO::GetCitySO() const {
    return randomCarPlate ? &GameConfigurationSO::GetRandomCity() : citySO.Get();
}

std::string DriverStatusSO::GetCarPlateNumber(const CitySO& visitCity, int numberOfPlateDigit,
                                              int plateNumberFirstDigit) const {
    // A fixed plate ignores all three arguments: prefix "HV" and number "4172" give "HV-4172". It
    // reads through `citySO`, which is why `CheckCity` demands one.
    if (!randomCarPlate) return CarPlate::CreatePlateNumber(citySO->platePrefix, carPlateNumber);
    return CarPlate::GenerateVehicleNumber(visitCity.platePrefix, numberOfPlateDigit, plateNumberFirstDigit);
}

// A random plate needs no `citySO`, as its city comes from the game configuration.
void DriverStatusSO::CheckCity(Engine::Findings& findings) const {
    if (!randomCarPlate && !citySO) findings.Error("a fixed plate needs a 'citySO'");
}

}  // namespace Kelmor
