/*
 * Spoils a plate in one of three ways and returns the name of the way used, by which the response
 * text is then found. The variant is settled anew at each call, from the configured type or a
 * draw, and the player's progress can override it. The record itself stays unchanged, so a random
 * one may show different variants on different calls.
 */
#include "kelmor/offense/data/PlateOffenseData.h"

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "kelmor/car/CarPlate.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"

namespace Kelmor {

ENGINE_REGISTER(PlateOffenseData);

namespace {

constexpr int PREFIX_ONLY_IN_TEN = 6;

}  // namespace

void PlateOffenseData::Describe(Engine::Type<PlateOffenseData>& type) {
    type.Base<OffenseData>()
        .Field("isRandomType", &PlateOffenseData::isRandomType)
        .Field("offenseType", &PlateOffenseData::offenseType);
}

std::string PlateOffenseData::ApplyOffense(Engine::Component* handlerObject) const {
    auto* plate = dynamic_cast<CarPlate*>(handlerObject);
    // Anything that is not a plate, null included, is left alone and gets the default detail.
    if (!plate) return OffenseData::ApplyOffense(handlerObject);

    const Type variant = ChooseVariant();
    switch (variant) {
        case Type::NoLicense: ApplyNoLicense(*plate); break;
        case Type::Obscured: ApplyObscured(*plate); break;
        case Type::Incomplete: ApplyIncomplete(*plate); break;
    }
    return std::string(Engine::EnumName(variant));
}

bool PlateOffenseData::IsSameOffense(const OffenseData& other) const {
    const auto* plateOffense = dynamic_cast<const PlateOffenseData*>(&other);
    // Compares the configured types, not the variants shown, so two random records can match while
    // their plates look different.
    return plateOffense && plateOffense->offenseType == offenseType && OffenseData::IsSameOffense(other);
}

void PlateOffenseData::ApplyNoLicense(CarPlate& plate) {
    plate.HidePlate();
}

void PlateOffenseData::ApplyObscured(CarPlate& plate) {
    plate.SetActiveObscure(true);
}

void PlateOffenseData::ApplyIncomplete(CarPlate& plate) {
    // A draw of 0 to 5 keeps the prefix and removes the number; a higher one does the reverse.
    const bool keepsPrefix = Engine::Random().Range(0, 10) < PREFIX_ONLY_IN_TEN;
    plate.SetPlateText(keepsPrefix ? CarPlate::RemovePlateNumber(plate.PlateNumber())
                                   : CarPlate::RemovePlatePrefix(plate.PlateNumber()));
}

PlateOffenseData::Type PlateOffenseData::ChooseVariant() const {
    // The cast relies on the enumerators running from 0 to 2 without a gap. A fourth variant would
    // be drawn only if the upper bound grew with it.
    const Type variant = isRandomType ? static_cast<Type>(Engine::Random().RangeInclusive(0, 2)) : offenseType;
    // The player has to read the plate against the permit, so its text must stay.
    const GameManager* game = GameManager::FindInstance();
    // With no game manager to ask, the variant stands as chosen.
    return game && game->playerDataManager->HasUnlockAnyDocument() ? Type::Obscured : variant;
}

}  // namespace Kelmor
