#pragma once

#include <string>
#include <vector>

#include "orvex/localization/LocTextHelper.h"
#include "orvex/utility/value/Range.h"

namespace Kelmor {

/// An address, or in content the model that addresses are drawn from.
class AddressData {
public:
    static void Describe(Engine::Type<AddressData>& type);

    AddressData() { numberLocationRange.inclusive = true; }

    /// One in which nothing is left to chance.
    AddressData CreateAddressData() const;
    int GetNumberLocation() const;
    std::string GetAddress() const;

private:
    Orvex::LocTextHelper addressFormat{"Documents/Address_Format"};
    bool randomNumberLocation = false;
    int numberLocation = 0;
    Orvex::IntRange numberLocationRange{1, 10};
    /// Drawn from when it holds more than one.
    std::vector<Orvex::LocTextHelper> locationTextList;
    Orvex::LocTextHelper locationText;
};

}  // namespace Kelmor
