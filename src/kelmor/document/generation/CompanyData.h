#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "kelmor/document/generation/AddressData.h"
#include "kelmor/document/generation/CargoData.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Kelmor {

/// The issuer of a permit, or in content the model that issuers are drawn from.
class CompanyData {
public:
    static void Describe(Engine::Type<CompanyData>& type);

    /// One in which nothing is left to chance.
    CompanyData CreateCompanyData() const;

    std::string CompanyName() const;
    Engine::Sprite* CompanySignature() const { return companySignature.Get(); }
    std::string CompanyTypeText() const { return cargoData.CompanyTypeText(); }
    std::string AddressText() const { return addressData.GetAddress(); }
    const CargoData& GetCargoData() const { return cargoData; }

private:
    Orvex::LocTextHelper nameFormat{"Documents/CompanyName_Format"};
    bool randomCompanyName = true;
    std::vector<Orvex::LocTextHelper> firstNameTextHelperPool, lastNameTextHelperPool;
    Orvex::LocTextHelper firstNameTextHelper, lastNameTextHelper;

    bool randomCompanySignature = true;
    std::vector<Engine::Ref<Engine::Sprite>> companySignaturePool;
    Engine::Ref<Engine::Sprite> companySignature;

    AddressData addressData;

    bool randomCargoData = true;
    std::vector<CargoData> cargoDataPool;
    CargoData cargoData;
};

}  // namespace Kelmor
