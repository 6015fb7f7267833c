/*
 * Puts one part of a vehicle's credit on the sign's text: `shownType` decides whether that is the
 * title or the list of names.
 */
#include "kelmor/credits/CreditsProps.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/credits/VehicleCreditData.h"

namespace Kelmor {

ENGINE_REGISTER(CreditsProps);

void CreditsProps::Describe(Engine::Type<CreditsProps>& type) {
    type.Base<PropsCar>()
        .Field("shownType", &CreditsProps::shownType)
        .Required("targetText", &CreditsProps::targetText);
}

void CreditsProps::SetText(const VehicleCreditData& creditData) const {
    targetText->SetText(creditData.GetText(shownType));
}

}  // namespace Kelmor
