#pragma once

#include <string>
#include <vector>

#include "kelmor/credits/CreditsDataSO.h"
#include "kelmor/credits/CreditsProps.h"

namespace Kelmor {

class CarPlateTypeSO;
class CarSO;
class DriverSO;
class PropsCarSO;

/// A credit that arrives by road: the car, who is in it, and how long it stays.
struct VehicleCreditData : CreditData {
    static void Describe(Engine::Type<VehicleCreditData>& type);

    std::string GetText(CreditsProps::ShownType shownType) const;

    Engine::Ref<CarSO> carSO;
    Engine::Ref<DriverSO> driverSO, passengerSO;
    bool showPlate = true;
    Engine::Ref<CarPlateTypeSO> plateTypeSO;
    std::string plateNumber = "1234";
    std::vector<Engine::Ref<PropsCarSO>> propsList;

    // In seconds.
    float delayBeforeShow = 0;
    float showDuration = 2;
    float delayAfterShow = 0;
};

}  // namespace Kelmor
