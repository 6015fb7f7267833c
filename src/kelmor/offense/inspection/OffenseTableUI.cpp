/*
 * Fills one text per wired car type with the offence's fine for that type, and remembers the
 * offence so that the table can be filled again when it is enabled.
 */
#include "kelmor/offense/inspection/OffenseTableUI.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/offense/OffenseSO.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseTableUI);

void OffenseTableUI::Describe(Engine::Type<OffenseTableUI>& type) {
    type.Field("offenseSO", &OffenseTableUI::offenseSO)
        .Field("finePerCarTypeTextList", &OffenseTableUI::finePerCarTypeTextList);
}

void OffenseTableUI::SetTableText(OffenseSO& offense) {
    offenseSO = &offense;
    for (const auto& [carType, text] : finePerCarTypeTextList) {
        text->SetText(Engine::NumberText::General(offense.GetFines(carType.Get())));
    }
}

// Without an offence, wired or set earlier, the texts stay as they are.
void OffenseTableUI::OnEnabled() {
    if (offenseSO) SetTableText(*offenseSO);
}

}  // namespace Kelmor
