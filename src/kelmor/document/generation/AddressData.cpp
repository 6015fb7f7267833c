/*
 * Turns an address model into a fixed address and writes it out as text. CreateAddressData settles
 * the number and the place once and stores them. GetAddress reads just the stored values, so
 * calling it on a model draws nothing.
 */
#include "kelmor/document/generation/AddressData.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/TextUtils.h"
#include "orvex/utility/random/RandomEngine.h"

namespace Kelmor {

void AddressData::Describe(Engine::Type<AddressData>& type) {
    type.Field("addressFormat", &AddressData::addressFormat)
        .Field("randomNumberLocation", &AddressData::randomNumberLocation)
        .Field("numberLocation", &AddressData::numberLocation)
        .Field("numberLocationRange", &AddressData::numberLocationRange)
        .Field("locationTextList", &AddressData::locationTextList)
        .Field("locationText", &AddressData::locationText);
}

AddressData AddressData::CreateAddressData() const {
    AddressData address;
    address.addressFormat = addressFormat;
    address.numberLocation = GetNumberLocation();
    address.locationText = locationTextList.size() > 1
                               ? *Orvex::RandomEngine::SelectRandomItem(locationTextList, "Location", true)
                               : locationText;
    return address;
}

int AddressData::GetNumberLocation() const {
    return randomNumberLocation ? numberLocationRange.GetRandomInt() : numberLocation;
}

std::string AddressData::GetAddress() const {
    using Orvex::TextUtils::Replace;
    // A format of "{NUMBER} {NAME} Street" with 7 and "Oak" gives "7 Oak Street"; the name goes in
    // last, so a "{NUMBER}" inside it would stay.
    return Replace(Replace(addressFormat.Text(), "{NUMBER}", std::to_string(numberLocation)), "{NAME}",
                   locationText.Text());
}

}  // namespace Kelmor
