/*
 * Describes a city and finds its display name by joining "Locations/City_" and `cityOrigin` into a
 * term for the localization service.
 */
#include "kelmor/car/CitySO.h"

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CitySO);

void CitySO::Describe(Engine::Type<CitySO>& type) {
    type.Field("cityOrigin", &CitySO::cityOrigin)
        .Field("platePrefix", &CitySO::platePrefix)
        .Field("areaCode", &CitySO::areaCode)
        .Rule(&CitySO::CheckName);
}

const std::string& CitySO::CityName() const {
    return Engine::Service<Engine::Localization>().Translate("Locations/City_" + cityOrigin);
}

// An empty translation counts as a missing term. The check sees only the language in use when it
// runs.
void CitySO::CheckName(Engine::Findings& findings) const {
    if (CityName().empty()) findings.Error("no term names the city '" + cityOrigin + "'", "cityOrigin");
}

}  // namespace Kelmor
