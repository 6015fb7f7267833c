#pragma once

#include <string>

#include "engine/localization/DateTime.h"
#include "kelmor/document/data/CarDocumentData.h"
#include "kelmor/document/data/DocumentData.h"
#include "kelmor/document/generation/CompanyData.h"
#include "kelmor/document/generation/NameRandomPool.h"

namespace Kelmor {

/// A delivery note: whose goods go where. No visit carries one, and none of its fields is a `DocumentDataType`, so it
/// has nothing to compare and nothing to falsify.
class DeliveryDocumentData : public DocumentData {
public:
    std::shared_ptr<DocumentData> Clone() const override { return std::make_shared<DeliveryDocumentData>(*this); }

    std::string GetTextData(DocumentDataType) const override { return {}; }
    Engine::Sprite* GetImageData(DocumentDataType) const override { return nullptr; }
    void MakeInvalid(const DocumentData&, DocumentDataType) override {}

    CompanyData companyData;
    std::string orderNumber;
    AddressData recipientAddress;
    Engine::DateTime expiry;

    PersonName driverName;
    CarDocumentData carData;
    std::string plateNumber;
    std::string weight;
    bool isTrunkCheckable = false;
};

}  // namespace Kelmor
