#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Kelmor {

/// A city that cars and people come from.
class CitySO : public Engine::Asset {
public:
    static void Describe(Engine::Type<CitySO>& type);

    /// In the current language.
    const std::string& CityName() const;

    std::string cityOrigin;   // Completes the term of its name.
    std::string platePrefix;  // Opens its plates.
    std::string areaCode;     // Opens its citizens' identity numbers.

private:
    void CheckName(Engine::Findings& findings) const;
};

}  // namespace Kelmor
