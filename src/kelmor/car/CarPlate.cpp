/*
 * Builds, splits and alters plate strings, and shows one on a car while handing the same number to
 * the evidence. The static functions share one format, a prefix, a connector and a number, so each
 * can read what the others make. `SetPlateNumber` starts a fresh plate, and the setters after it
 * let an offence change what shows without touching the evidence.
 */
#include "kelmor/car/CarPlate.h"

#include "engine/core/Random.h"
#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "kelmor/offense/data/OffenseData.h"
#include "kelmor/offense/inspection/OffenseHolder.h"

namespace Kelmor {

namespace {

constexpr int HIGHEST_DRAWN_DIGIT = 8;

}  // namespace

ENGINE_REGISTER(CarPlate);

void CarPlate::Describe(Engine::Type<CarPlate>& type) {
    type.Required("plateRenderer", &CarPlate::plateRenderer)
        .Required("plateText", &CarPlate::plateText)
        .Required("obscuredIndicator", &CarPlate::obscuredIndicator)
        .Required("offenseHolder", &CarPlate::offenseHolder)
        .Action("FadeOutPlate", &CarPlate::FadeOutPlate);
}

// With prefix "HV", four digits and first digit 4, `number` starts as "4" and the loop adds three
// drawn digits, giving for example "HV-4172". A negative first digit leaves all four to the draw.
std::string CarPlate::GenerateVehicleNumber(std::string_view platePrefix, int numberDigit, int firstDigit) {
    const bool hasFirstDigit = firstDigit >= 0;
    std::string number = hasFirstDigit ? std::to_string(firstDigit) : "";
    for (int written = hasFirstDigit ? 1 : 0; written < numberDigit; ++written)
        number += std::to_string(Engine::Random().RangeInclusive(0, HIGHEST_DRAWN_DIGIT));
    return CreatePlateNumber(platePrefix, number);
}

std::string CarPlate::CreatePlateNumber(std::string_view platePrefix, std::string_view vehicleNumber) {
    std::string plate(platePrefix);
    // The connector goes in only with a number, so "HV" and an empty number give "HV", not "HV-".
    if (!vehicleNumber.empty()) plate.append(1, PLATE_NUMBER_CONNECTOR).append(vehicleNumber);
    return std::string(Engine::Utf8::Trim(plate));
}

std::string CarPlate::RemovePlateNumber(std::string_view plateNumber) {
    // Without a connector, `find` returns `npos` and `substr` keeps the whole string.
    return std::string(plateNumber.substr(0, plateNumber.find(PLATE_NUMBER_CONNECTOR)));
}

std::string CarPlate::RemovePlatePrefix(std::string_view plateNumber) {
    const size_t connector = plateNumber.find(PLATE_NUMBER_CONNECTOR);
    if (connector == std::string_view::npos) return {};
    const std::string_view rest = plateNumber.substr(connector + 1);
    // Stops at a second connector, so "HV-4172-X" gives "4172".
    return std::string(rest.substr(0, rest.find(PLATE_NUMBER_CONNECTOR)));
}

std::string CarPlate::ModifyPlate(std::string_view plateNumber, bool makeOdd) {
    const std::optional<int> number = Engine::NumberText::ParseInt(RemovePlatePrefix(plateNumber));
    if (!number) return std::string(plateNumber);
    // Rounds down to even first: 4173 becomes 4172, and 4172 made odd becomes 4173.
    const int even = *number - *number % 2;
    return CreatePlateNumber(RemovePlateNumber(plateNumber), std::to_string(makeOdd ? even + 1 : even));
}

void CarPlate::SetPlateNumber(std::string newPlateNumber, const OffenseData* offenseData) {
    // This resets the text and the indicator, so it must come before `ApplyOffense`, whose changes
    // would otherwise be overwritten. The text is passed as a copy because the evidence takes the
    // original below.
    SetPlateText(newPlateNumber);
    SetActiveObscure(false);
    const std::string detail = offenseData ? offenseData->ApplyOffense(this) : "";
    offenseHolder->SetOffenseSO(offenseData ? offenseData->GetOffenseSO() : nullptr, detail);
    offenseHolder->SetDocumentData({DocumentDataType::TravelPlate, std::move(newPlateNumber)});
}

void CarPlate::SetPlateSprite(Engine::Sprite* plateSprite) {
    plateRenderer->SetSprite(plateSprite);
}

void CarPlate::FadeOutPlate(float duration) {
    Engine::Tweens::Fade(*plateRenderer, 0, duration);
    Engine::Tweens::Fade(*plateText, 0, duration);
}

void CarPlate::SetPlateText(std::string text) {
    plateNumber = std::move(text);
    plateText->SetText(plateNumber);
    // Brings back the text that `HidePlate` switched off.
    plateRenderer->SetEnabled(true);
    plateText->GetObject().SetActive(true);
}

void CarPlate::SetActiveObscure(bool active) {
    obscuredIndicator->SetActive(active);
}

void CarPlate::HidePlate() {
    plateText->GetObject().SetActive(false);
}

}  // namespace Kelmor
