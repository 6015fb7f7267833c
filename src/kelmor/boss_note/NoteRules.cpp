/*
 * Tests a finished or running visit, given as PaymentData, against single conditions that a memo
 * can set. Each rule type compares its own fields with the visit in IsMatch, which is const and
 * keeps nothing between calls, so rules can be asked in any order. The types that have fields also
 * bind them by name in Describe. The asset rules compare references, so two assets with equal
 * contents still count as different.
 */
#include "kelmor/boss_note/NoteRules.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/car/CarPlateTypeSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/contraband/TrunkItemSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/data/MoneyOffenseData.h"

namespace Kelmor {

ENGINE_REGISTER(VehicleNoteRule);
ENGINE_REGISTER(VehicleTypeNoteRule);
ENGINE_REGISTER(CityNoteRule);
ENGINE_REGISTER(PlateTypeNoteRule);
ENGINE_REGISTER(PlateNumberNoteRule);
ENGINE_REGISTER(DriverNoteRule);
ENGINE_REGISTER(PassengerNoteRule);
ENGINE_REGISTER(CounterfeitMoneyNoteRule);
ENGINE_REGISTER(ContrabandNoteRule);
ENGINE_REGISTER(DocumentNoteRule);
ENGINE_REGISTER(OffenseNoteRule);
ENGINE_REGISTER(TrunkItemNoteRule);

void VehicleNoteRule::Describe(Engine::Type<VehicleNoteRule>& type) {
    type.Field("carSO", &VehicleNoteRule::carSO);
}

bool VehicleNoteRule::IsMatch(const PaymentData& paymentData) const {
    return carSO == paymentData.carSO;
}

void VehicleTypeNoteRule::Describe(Engine::Type<VehicleTypeNoteRule>& type) {
    type.Field("carTypeSO", &VehicleTypeNoteRule::carTypeSO);
}

// Wider than VehicleNoteRule: two different cars match the same rule when GetCarType gives the
// same type for both.
bool VehicleTypeNoteRule::IsMatch(const PaymentData& paymentData) const {
    return carTypeSO == paymentData.GetCarType();
}

void CityNoteRule::Describe(Engine::Type<CityNoteRule>& type) {
    type.Field("citySO", &CityNoteRule::citySO);
}

bool CityNoteRule::IsMatch(const PaymentData& paymentData) const {
    return citySO == paymentData.city;
}

void PlateTypeNoteRule::Describe(Engine::Type<PlateTypeNoteRule>& type) {
    type.Field("plateTypeSO", &PlateTypeNoteRule::plateTypeSO);
}

bool PlateTypeNoteRule::IsMatch(const PaymentData& paymentData) const {
    return plateTypeSO == paymentData.carPlateType;
}

void PlateNumberNoteRule::Describe(Engine::Type<PlateNumberNoteRule>& type) {
    type.Field("isEven", &PlateNumberNoteRule::isEven);
}

// Looks at the last character alone. A plate ending in "27" is odd because of the 7, and one
// ending in "7B" fails both the even and the odd rule, since B is in neither set of digits.
bool PlateNumberNoteRule::IsMatch(const PaymentData& paymentData) const {
    const std::string_view wantedDigits = isEven ? "02468" : "13579";
    const std::string& plate = paymentData.carPlateNumber;
    // The empty check must come first, because back() on an empty string is undefined.
    return !plate.empty() && wantedDigits.find(plate.back()) != std::string_view::npos;
}

void DriverNoteRule::Describe(Engine::Type<DriverNoteRule>& type) {
    type.Field("driverSO", &DriverNoteRule::driverSO);
}

bool DriverNoteRule::IsMatch(const PaymentData& paymentData) const {
    return driverSO == paymentData.driverSO;
}

void PassengerNoteRule::Describe(Engine::Type<PassengerNoteRule>& type) {
    type.Field("passengerSO", &PassengerNoteRule::passengerSO);
}

// Passengers are DriverSO assets too, but the seat matters: a person who sits beside the driver
// matches here and not in DriverNoteRule.
bool PassengerNoteRule::IsMatch(const PaymentData& paymentData) const {
    return passengerSO == paymentData.passengerSO;
}

// Asks only whether an offence with money data is on the visit; what that data holds plays no
// part. With no field to set, the type has no Describe.
bool CounterfeitMoneyNoteRule::IsMatch(const PaymentData& paymentData) const {
    return paymentData.GetOffense<MoneyOffenseData>() != nullptr;
}

bool ContrabandNoteRule::IsMatch(const PaymentData& paymentData) const {
    return paymentData.trunkItem && paymentData.trunkItem->IsContraband();
}

void DocumentNoteRule::Describe(Engine::Type<DocumentNoteRule>& type) {
    type.Field("incorrectDocument", &DocumentNoteRule::incorrectDocument);
}

// The flag switches the rule on and does not choose a side. Wrong papers match with the flag on,
// and correct papers match with neither setting.
bool DocumentNoteRule::IsMatch(const PaymentData& paymentData) const {
    return incorrectDocument && !paymentData.isDocumentCorrect;
}

void OffenseNoteRule::Describe(Engine::Type<OffenseNoteRule>& type) {
    type.Field("offenseSO", &OffenseNoteRule::offenseSO)
        .Field("onlyCheckUnfounded", &OffenseNoteRule::onlyCheckUnfounded);
}

bool OffenseNoteRule::IsMatch(const PaymentData& paymentData) const {
    // The flag picks which list is searched. Holding the result by value keeps it alive for the
    // search below, even where the getter returns a temporary.
    const auto offenses = onlyCheckUnfounded ? paymentData.GetUnfoundedOffenseList() : paymentData.offenseList;
    // One hit is enough, and an empty list gives false. Entries are dereferenced unchecked, so the
    // lists must hold no null.
    return std::ranges::any_of(offenses, [this](const auto& offense) { return offenseSO == offense->GetOffenseSO(); });
}

void TrunkItemNoteRule::Describe(Engine::Type<TrunkItemNoteRule>& type) {
    type.Field("trunkItemSO", &TrunkItemNoteRule::trunkItemSO);
}

bool TrunkItemNoteRule::IsMatch(const PaymentData& paymentData) const {
    // Without the first test, a rule that names no item would equal an empty trunk and match it.
    return paymentData.trunkItem && paymentData.trunkItem == trunkItemSO;
}

}  // namespace Kelmor
