/*
 * Fills in a travel permit truthfully and then lets chosen fields be falsified. Compile gathers
 * the values from the visit and the configuration, and GetTextData gives them out as text for
 * comparison. MakeInvalid passes a field to its own method, which replaces the value and marks it
 * with SetInvalid. The plate, weight and name methods draw until their text differs from the
 * original's, while the expiry date relies on the day that Compile stored.
 */
#include "kelmor/document/data/TravelDocumentData.h"

#include "engine/core/Random.h"
#include "engine/text/Utf8.h"
#include "kelmor/car/CarPlate.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/document/data/CitizenDocumentData.h"
#include "kelmor/document/data/DocumentDataContainer.h"
#include "kelmor/document/generation/DocumentConfigurationSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Kelmor {

namespace {

// Has to stay above 1: with a single possible roll, the loop in MakeInvalidWeight might draw the
// true weight for ever.
constexpr int MOST_UNDERSTATED_WEIGHT = 100;

}  // namespace

void TravelDocumentData::Compile(PaymentData& paymentData, int currentDay) {
    // Kept for MakeInvalidExpired, which is given no day of its own.
    shownOnDay = currentDay;
    // The visit must have its car by now, as the next line already reads through this reference.
    carSO = paymentData.carSO;
    permitType = carSO->permitType;
    companyData = DocumentConfigurationSO::GetRandomCompany(carSO.Get());
    assignmentTextHelper = DocumentConfigurationSO::GetAssignmentTextHelper(carSO.Get());
    orderNumber = DocumentConfigurationSO::GetRandomOrderNumber();
    // Taken from the company just drawn, so that the cargo belongs to the issuer's line of
    // business.
    cargoData = companyData.GetCargoData();
    destinationAddress = DocumentConfigurationSO::GetRandomAddress();
    // Comes from the identity card so that both papers name the same driver; without a card the
    // name keeps its default.
    if (const auto card = paymentData.GetDocument<CitizenDocumentData>()) driverName = card->GetNameTextHelper();
    carData = carSO->documentData;
    plateNumber = paymentData.carPlateNumber;
    weight = DocumentDataContainer::WeightText(paymentData.GetWeight());
    expiry = DocumentConfigurationSO::GetRandomValidDate(currentDay);
}

std::shared_ptr<DocumentData> TravelDocumentData::Clone() const {
    return std::make_shared<TravelDocumentData>(*this);
}

std::string TravelDocumentData::GetTextData(DocumentDataType dataType) const {
    using enum DocumentDataType;
    switch (dataType) {
        case TravelNumber: return orderNumber;
        case TravelCompanyIssue: return companyData.CompanyName();
        case TravelExpiryDate: return DocumentDataContainer::DateText(expiry);
        case TravelDriverName: return GetDriverName();
        case TravelPlate: return plateNumber;
        case TravelVehicleType: return carData.carTypeTextHelper.Text();
        case TravelVehicleColor: return carData.carColorTextHelper.Text();
        case TravelDestination: return destinationAddress.GetAddress();
        case TravelCargo: return cargoData.GetCargoTextHelper().Text();
        case TravelWeight: return weight;
        case TravelAssignment: return assignmentTextHelper.Text();
        default: return {};
    }
}

Engine::Sprite* TravelDocumentData::GetImageData(DocumentDataType dataType) const {
    return dataType == DocumentDataType::TravelCompanyIssue ? companyData.CompanySignature() : nullptr;
}

void TravelDocumentData::MakeInvalid(const DocumentData& originalDocument, DocumentDataType dataType) {
    switch (dataType) {
        case DocumentDataType::TravelExpiryDate: return MakeInvalidExpired();
        case DocumentDataType::TravelPlate: return MakeInvalidPlateNumber(originalDocument);
        case DocumentDataType::TravelWeight: return MakeInvalidWeight(originalDocument);
        default: return;
    }
}

void TravelDocumentData::MakeInvalidExpired() {
    // The new date lies at least two days before shownOnDay, so it fails when compared on that
    // day.
    expiry = DocumentConfigurationSO::GetRandomInvalidDate(shownOnDay);
    SetInvalid(DocumentDataType::TravelExpiryDate, true);
}

void TravelDocumentData::MakeInvalidPlateNumber(const DocumentData& originalDocument) {
    // Copied before the loop, because the original may be this very document, whose plate the loop
    // overwrites.
    const std::string truePlate = originalDocument.GetTextData(DocumentDataType::TravelPlate);
    do {
        const std::string& prefix = GameConfigurationSO::GetRandomCity().platePrefix;
        plateNumber =
            CarPlate::GenerateVehicleNumber(prefix, Engine::Random().RangeInclusive(1, 2), CarSO::ANY_FIRST_DIGIT);
    } while (plateNumber == truePlate);
    SetInvalid(DocumentDataType::TravelPlate, true);
}

void TravelDocumentData::MakeInvalidWeight(const DocumentData& originalDocument) {
    const std::string trueWeight = originalDocument.GetTextData(DocumentDataType::TravelWeight);
    do {
        const float modelWeight = carSO->GetWeight();
        const int understatement = Engine::Random().RangeInclusive(1, MOST_UNDERSTATED_WEIGHT);
        // With a model weight of 1500 and a roll of 40 this writes the text for 1460; if the true
        // weight reads the same, the loop rolls again.
        weight = DocumentDataContainer::WeightText(modelWeight - static_cast<float>(understatement));
    } while (weight == trueWeight);
    SetInvalid(DocumentDataType::TravelWeight, true);
}

void TravelDocumentData::MakeInvalidDriverName(const DocumentData& originalDocument) {
    const std::string trueName = originalDocument.GetTextData(DocumentDataType::TravelDriverName);
    // Both names are trimmed for the test, as in DocumentDataContainer::IsEqual, where names that
    // differ only in outer spaces would still agree.
    do {
        const Gender gender = Engine::Random().Range(0, 2) == 0 ? Gender::Male : Gender::Female;
        driverName = DocumentConfigurationSO::GetRandomNameTextHelper(gender);
    } while (Engine::Utf8::Trim(GetDriverName()) == Engine::Utf8::Trim(trueName));
    SetInvalid(DocumentDataType::TravelDriverName, true);
}

}  // namespace Kelmor
