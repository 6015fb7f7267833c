/*
 * Reads a vehicle's credit from content and picks out the text that a sign asks for.
 */
#include "kelmor/credits/VehicleCreditData.h"

#include "engine/reflect/Type.h"
#include "kelmor/car/CarPlateTypeSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/PropsCarSO.h"

namespace Kelmor {

void VehicleCreditData::Describe(Engine::Type<VehicleCreditData>& type) {
    using Self = VehicleCreditData;
    // The plate's type is required even where `showPlate` is false, while the passenger may be
    // left out.
    type.Base<CreditData>()
        .Required("carSO", &Self::carSO)
        .Required("driverSO", &Self::driverSO)
        .Field("passengerSO", &Self::passengerSO)
        .Field("showPlate", &Self::showPlate)
        .Required("plateTypeSO", &Self::plateTypeSO)
        .Field("plateNumber", &Self::plateNumber)
        .Field("propsList", &Self::propsList)
        .Field("delayBeforeShow", &Self::delayBeforeShow)
        .Field("showDuration", &Self::showDuration)
        .Field("delayAfterShow", &Self::delayAfterShow);
}

std::string VehicleCreditData::GetText(CreditsProps::ShownType shownType) const {
    // The title is fetched through its `Text()`, the names are returned as they stand. Only a
    // value outside the enum gets past the switch, and it yields an empty text.
    switch (shownType) {
        case CreditsProps::ShownType::Title: return title.Text();
        case CreditsProps::ShownType::NameList: return nameList;
    }
    return {};
}

}  // namespace Kelmor
