/*
 * Puts a visit's delivery document on the card: the order number goes straight to its text, the
 * other values through the entries, which refresh themselves later.
 */
#include "kelmor/document/card/DeliveryCard.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "kelmor/document/card/DocumentEntry.h"
#include "kelmor/document/data/DeliveryDocumentData.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Kelmor {

ENGINE_REGISTER(DeliveryCard);

void DeliveryCard::Describe(Engine::Type<DeliveryCard>& type) {
    // The order text is required because SetData writes to it without a null test.
    type.Required("orderText", &DeliveryCard::orderText)
        .Field("entries", &DeliveryCard::entries)
        .Field("companyNameText", &DeliveryCard::companyNameText)
        .Field("companyTypeText", &DeliveryCard::companyTypeText)
        .Field("companyAddressText", &DeliveryCard::companyAddressText)
        .Field("signatureNameText", &DeliveryCard::signatureNameText)
        .Field("signatureImage", &DeliveryCard::signatureImage);
}

void DeliveryCard::SetData(const PaymentData& paymentData) {
    // Assigned before the test, so a visit without a delivery note drops the last one here, while
    // the texts and entries stay as they were.
    deliveryData = paymentData.GetDocument<DeliveryDocumentData>();
    if (!deliveryData) return;
    orderText->SetText(deliveryData->orderNumber);
    for (const Engine::Ref<DocumentEntry>& entry : entries) entry->SetValue(deliveryData);
}

bool DeliveryCard::ContainDocument(const PaymentData& paymentData) const {
    return paymentData.GetDocument<DeliveryDocumentData>() != nullptr;
}

}  // namespace Kelmor
