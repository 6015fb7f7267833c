/*
 * Turns a company model into one fixed company. CreateCompanyData makes each random choice once,
 * and has the address and the cargo settle their own in the same way. The result carries no pools
 * of its own and has its random flags off, so its getters, such as CompanyName, read stored
 * values.
 */
#include "kelmor/document/generation/CompanyData.h"

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "orvex/utility/TextUtils.h"
#include "orvex/utility/random/RandomEngine.h"

namespace Kelmor {

namespace {

template <class T>
const T& DrawWithoutRepeat(const std::vector<T>& pool, const std::string& key) {
    // The result is dereferenced at once, so the pool has to yield an item whenever its random
    // flag is set.
    return *Orvex::RandomEngine::SelectRandomItem(pool, key, true);
}

}  // namespace

void CompanyData::Describe(Engine::Type<CompanyData>& type) {
    type.Field("nameFormat", &CompanyData::nameFormat)
        .Field("randomCompanyName", &CompanyData::randomCompanyName)
        .Field("firstNameTextHelperPool", &CompanyData::firstNameTextHelperPool)
        .Field("lastNameTextHelperPool", &CompanyData::lastNameTextHelperPool)
        .Field("firstNameTextHelper", &CompanyData::firstNameTextHelper)
        .Field("lastNameTextHelper", &CompanyData::lastNameTextHelper)
        .Field("randomCompanySignature", &CompanyData::randomCompanySignature)
        .Field("companySignaturePool", &CompanyData::companySignaturePool)
        .Field("companySignature", &CompanyData::companySignature)
        .Field("addressData", &CompanyData::addressData)
        .Field("randomCargoData", &CompanyData::randomCargoData)
        .Field("cargoDataPool", &CompanyData::cargoDataPool)
        .Field("cargoData", &CompanyData::cargoData);
}

CompanyData CompanyData::CreateCompanyData() const {
    CompanyData company;
    // These flags start as true; left so, creating a company from the result would draw from its
    // empty pools.
    company.randomCompanyName = company.randomCompanySignature = company.randomCargoData = false;
    company.nameFormat = nameFormat;
    company.firstNameTextHelper =
        randomCompanyName ? DrawWithoutRepeat(firstNameTextHelperPool, "First Company Name") : firstNameTextHelper;
    company.lastNameTextHelper =
        randomCompanyName ? DrawWithoutRepeat(lastNameTextHelperPool, "Last Company Name") : lastNameTextHelper;
    company.addressData = addressData.CreateAddressData();
    // Takes two steps, because the chosen entry is itself a model that may hold a pool of cargoes;
    // the fixed entry is settled in the same way.
    company.cargoData =
        (randomCargoData ? DrawWithoutRepeat(cargoDataPool, "Cargo Data") : cargoData).CreateCargoData();
    company.companySignature = randomCompanySignature ? Engine::Random().Pick(companySignaturePool) : companySignature;
    return company;
}

std::string CompanyData::CompanyName() const {
    using Orvex::TextUtils::Replace;
    // A format of "{FIRST} and {LAST}" with "North" and "Mill" gives "North and Mill".
    return Replace(Replace(nameFormat.Text(), "{FIRST}", firstNameTextHelper.Text()), "{LAST}",
                   lastNameTextHelper.Text());
}

}  // namespace Kelmor
