#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Kelmor {

class CarSO;
class CitySO;
class DriverSO;

/// A visitor of the story, who always comes in the same car.
class DriverStatusSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<DriverStatusSO>& type);

    /// With a random plate, each call draws anew.
    CitySO* GetCitySO() const;
    /// `visitCity` is the one that `GetCitySO` gave this visit. The arguments matter only to a random plate.
    std::string GetCarPlateNumber(const CitySO& visitCity, int numberOfPlateDigit, int plateNumberFirstDigit) const;

    Engine::Ref<DriverSO> driverSO;
    Engine::Ref<CarSO> carSO;

private:
    void CheckCity(Engine::Findings& findings) const;

    bool randomCarPlate = false;
    Engine::Ref<CitySO> citySO;
    std::string carPlateNumber;  // Without the city's prefix.
};

}  // namespace Kelmor
