/*
 * Writes a vehicle class's price or weight limit into a text each time the component is enabled,
 * so a figure that changes while it shows appears only at the next enabling.
 */
#include "kelmor/car/CarTypeUI.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/car/CarTypeSO.h"

namespace Kelmor {

ENGINE_REGISTER(CarTypeUI);

void CarTypeUI::Describe(Engine::Type<CarTypeUI>& type) {
    type.Required("carType", &CarTypeUI::carType)
        .Required("priceText", &CarTypeUI::priceText)
        .Field("displayType", &CarTypeUI::displayType);
}

std::string CarTypeUI::GetDisplayValue() const {
    switch (displayType) {
        case DisplayType::Price: return "Rb " + Engine::NumberText::General(carType->price);
        case DisplayType::MaxWeight: return Engine::NumberText::General(carType->maxWeight);
    }
    // Reached only when `displayType` holds neither of the listed values.
    return {};
}

void CarTypeUI::OnEnabled() {
    priceText->SetText(GetDisplayValue());
}

}  // namespace Kelmor
