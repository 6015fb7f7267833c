/*
 * Supplies each visit with a look and an identity card made from one person's stored data, and
 * matches that person to a dialogue actor.
 */
#include "kelmor/car/DriverSO.h"

#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "kelmor/car/PropsCarSO.h"
#include "kelmor/dialog_system/actor/DialogCharacterSO.h"

namespace Kelmor {

ENGINE_REGISTER(DriverSO);

void DriverSO::Describe(Engine::Type<DriverSO>& type) {
    type.Field("characterSkin", &DriverSO::characterSkin)
        .Field("detainSkin", &DriverSO::detainSkin)
        .Field("characterSO", &DriverSO::characterSO)
        .Field("propsCarSOList", &DriverSO::propsCarSOList)
        .Field("citizenData", &DriverSO::citizenData);
}

std::shared_ptr<Orvex::RigCharacterSkin> DriverSO::GetCharacterSkin() const {
    return characterSkin->CreateSkin();
}

std::shared_ptr<CitizenDocumentData> DriverSO::GetCitizenData(const PaymentData& paymentData, int currentDay) const {
    // The card is a copy, so `Initialize` fills in this visit's details without changing the asset
    // that later visits start from.
    auto card = std::make_shared<CitizenDocumentData>(citizenData);
    card->Initialize(paymentData, currentDay);
    return card;
}

bool DriverSO::IsSameActor(std::string_view actor) const {
    // Both names are upper-cased, so "anna" matches "Anna". Somebody without a `characterSO`
    // matches nobody, not even an empty name.
    return characterSO && Engine::Utf8::ToUpper(characterSO->GetCharacterId()) == Engine::Utf8::ToUpper(actor);
}

std::string DriverSO::GetCharacterId() const {
    return characterSO ? characterSO->GetCharacterId() : std::string();
}

}  // namespace Kelmor
