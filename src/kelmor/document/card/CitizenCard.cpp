/*
 * Puts a visit's citizen document on the card: two images directly, and the text through entries
 * that each look up their own field.
 */
#include "kelmor/document/card/CitizenCard.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "kelmor/document/card/DocumentEntry.h"
#include "kelmor/document/data/CitizenDocumentData.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Kelmor {

ENGINE_REGISTER(CitizenCard);

void CitizenCard::Describe(Engine::Type<CitizenCard>& type) {
    type.Required("photoImage", &CitizenCard::photoImage)
        .Required("signImage", &CitizenCard::signImage)
        .Field("entries", &CitizenCard::entries);
}

void CitizenCard::SetData(const PaymentData& paymentData) {
    const auto card = paymentData.GetDocument<CitizenDocumentData>();
    // Without such a document the old images and texts stay, so the caller hides the card by what
    // ContainDocument says.
    if (!card) return;
    photoImage->SetSprite(card->GetImageData(DocumentDataType::CitizenPhoto));
    signImage->SetSprite(card->GetImageData(DocumentDataType::CitizenSign));
    // Each entry keeps its own share in the document, which therefore outlives this call.
    for (const Engine::Ref<DocumentEntry>& entry : entries) entry->SetValue(card);
}

bool CitizenCard::ContainDocument(const PaymentData& paymentData) const {
    return paymentData.GetDocument<CitizenDocumentData>() != nullptr;
}

}  // namespace Kelmor
