#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "orvex/utility/DescriptionSO.h"
#include "orvex/utility/lookup/LookupTableSO.h"

namespace Kelmor {

class CarSO;
class PropsCar;

/// A set of decorations that a vehicle model, a person or a visit brings to a car.
class PropsCarSO : public Orvex::DescriptionSO {
public:
    using Props = std::vector<Engine::Template<PropsCar>>;

    static void Describe(Engine::Type<PropsCarSO>& type);

    /// Those of the first override that holds the model, or else the usual ones.
    const Props& GetProps(const Engine::Ref<CarSO>& carSO) const;

private:
    Props activeProps;
    std::vector<Orvex::LookupTableSO<Props, Engine::Ref<CarSO>>::TableRecord> overrideActiveProps;
};

}  // namespace Kelmor
