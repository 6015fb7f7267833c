#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Kelmor {

class OffenseData;
class OffenseHolder;

/// The number plate on a car, which is also evidence, and the operations on plate strings such as "HV-4172".
class CarPlate : public Engine::Component {
public:
    static constexpr char PLATE_NUMBER_CONNECTOR = '-';

    static void Describe(Engine::Type<CarPlate>& type);

    // Plate strings.
    /// A `firstDigit` that is not negative counts as one of the digits. The others are drawn from 0 to 8.
    static std::string GenerateVehicleNumber(std::string_view platePrefix, int numberDigit, int firstDigit);
    /// With no number, the prefix alone.
    static std::string CreatePlateNumber(std::string_view platePrefix, std::string_view vehicleNumber);
    /// The prefix.
    static std::string RemovePlateNumber(std::string_view plateNumber);
    /// The number, which is empty when the plate is only a prefix.
    static std::string RemovePlatePrefix(std::string_view plateNumber);
    /// Makes the number odd or even, and drops its leading zeros. A plate without a decimal number stays as it is.
    static std::string ModifyPlate(std::string_view plateNumber, bool makeOdd);

    /// An offence may spoil what shows, but the evidence keeps the whole number.
    void SetPlateNumber(std::string newPlateNumber, const OffenseData* offenseData);
    void SetPlateSprite(Engine::Sprite* plateSprite);
    void FadeOutPlate(float duration);
    /// The text last put on the plate.
    const std::string& PlateNumber() const { return plateNumber; }

    // What an offence does to a plate.
    void SetPlateText(std::string text);
    void SetActiveObscure(bool active);
    void HidePlate();

private:
    Engine::Ref<Engine::Image> plateRenderer;
    Engine::Ref<Engine::Text> plateText;
    Engine::Ref<Engine::Object> obscuredIndicator;
    Engine::Ref<OffenseHolder> offenseHolder;

    std::string plateNumber;
};

}  // namespace Kelmor
