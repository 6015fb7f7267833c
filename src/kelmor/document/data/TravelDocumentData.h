#pragma once

#include <string>

#include "engine/localization/DateTime.h"
#include "kelmor/document/data/CarDocumentData.h"
#include "kelmor/document/data/DocumentData.h"
#include "kelmor/document/generation/CompanyData.h"
#include "kelmor/document/generation/NameRandomPool.h"

namespace Kelmor {

class CarSO;
class PaymentData;

/// A travel permit: who may cross in which vehicle, with what, and until when.
class TravelDocumentData : public DocumentData {
public:
    /// Fills it in truthfully. The visit must have its identity card already.
    void Compile(PaymentData& paymentData, int currentDay);
    std::shared_ptr<DocumentData> Clone() const override;

    std::string GetDriverName() const { return driverName.Text(); }
    std::string GetTextData(DocumentDataType dataType) const override;
    Engine::Sprite* GetImageData(DocumentDataType dataType) const override;

    /// The expiry date, the plate or the weight.
    void MakeInvalid(const DocumentData& originalDocument, DocumentDataType dataType) override;
    void MakeInvalidExpired();
    void MakeInvalidPlateNumber(const DocumentData& originalDocument);
    void MakeInvalidWeight(const DocumentData& originalDocument);
    /// `MakeInvalid` never asks for this one.
    void MakeInvalidDriverName(const DocumentData& originalDocument);

    PermitType permitType = PermitType::Personal;

private:
    std::string orderNumber;
    CompanyData companyData;
    Engine::DateTime expiry;
    PersonName driverName;

    Engine::Ref<CarSO> carSO;
    CarDocumentData carData;
    std::string plateNumber;
    std::string weight;

    AddressData destinationAddress;
    CargoData cargoData;
    Orvex::LocTextHelper assignmentTextHelper;

    int shownOnDay = 1;  // Of the story.
};

}  // namespace Kelmor
