#pragma once

#include <string>
#include <vector>

#include "orvex/localization/LocTextHelper.h"

namespace Kelmor {

/// A line of business and what it carries, or in content the model that a cargo is drawn from.
class CargoData {
public:
    static void Describe(Engine::Type<CargoData>& type);

    /// One in which nothing is left to chance.
    CargoData CreateCargoData() const;
    const Orvex::LocTextHelper& GetCargoTextHelper() const;
    std::string CompanyTypeText() const { return companyTypeTextHelper.Text(); }

private:
    Orvex::LocTextHelper companyTypeTextHelper;
    bool randomCargo = true;
    std::vector<Orvex::LocTextHelper> cargoTextHelperPool;
    Orvex::LocTextHelper cargoTextHelperHelper;  // The fixed cargo.
};

}  // namespace Kelmor
