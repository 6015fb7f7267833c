#pragma once

#include <memory>
#include <vector>

#include "kelmor/document/card/BaseDocumentCard.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelmor {

class DeliveryDocumentData;
class DocumentEntry;

/// Shows a delivery note's order number and lines. Its letterhead stays as the template has it.
class DeliveryCard : public BaseDocumentCard {
public:
    static void Describe(Engine::Type<DeliveryCard>& type);

    void SetData(const PaymentData& paymentData) override;
    bool ContainDocument(const PaymentData& paymentData) const override;

private:
    Engine::Ref<Engine::Text> orderText;
    std::vector<Engine::Ref<DocumentEntry>> entries;

    // The letterhead.
    Engine::Ref<Engine::Text> companyNameText, companyTypeText, companyAddressText, signatureNameText;
    Engine::Ref<Engine::Image> signatureImage;

    std::shared_ptr<const DeliveryDocumentData> deliveryData;
};

}  // namespace Kelmor
