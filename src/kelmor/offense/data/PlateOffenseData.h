#pragma once

#include "kelmor/offense/data/OffenseData.h"

namespace Kelmor {

class CarPlate;

/// The plate is blank, covered or half gone.
class PlateOffenseData : public OffenseData {
public:
    enum class Type { NoLicense, Obscured, Incomplete };

    static void Describe(Engine::Type<PlateOffenseData>& type);

    /// Once drivers carry papers it is always `Obscured`. The detail is the name of the variant shown.
    std::string ApplyOffense(Engine::Component* handlerObject) const override;
    bool IsSameOffense(const OffenseData& other) const override;

    static void ApplyNoLicense(CarPlate& plate);
    static void ApplyObscured(CarPlate& plate);
    static void ApplyIncomplete(CarPlate& plate);

    bool isRandomType = false;
    Type offenseType = Type::NoLicense;

private:
    Type ChooseVariant() const;
};

}  // namespace Kelmor
