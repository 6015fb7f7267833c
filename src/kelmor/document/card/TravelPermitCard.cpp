/*
 * Shows a travel document on the card whose permitType matches it. SetData fills the card whatever
 * the permit's kind, and ContainDocument tells whether to show it. The document is kept so that
 * UpdateCard can write the card's own texts again when the language changes; the entries see to
 * theirs by themselves.
 */
#include "kelmor/document/card/TravelPermitCard.h"

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "kelmor/document/card/DocumentEntry.h"
#include "kelmor/document/data/TravelDocumentData.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Kelmor {

ENGINE_REGISTER(TravelPermitCard);

void TravelPermitCard::Describe(Engine::Type<TravelPermitCard>& type) {
    type.Field("permitType", &TravelPermitCard::permitType)
        .Required("issuerText", &TravelPermitCard::issuerText)
        .Required("numberIdText", &TravelPermitCard::numberIdText)
        .Field("signatureImage", &TravelPermitCard::signatureImage)
        .Field("entries", &TravelPermitCard::entries);
}

void TravelPermitCard::SetData(const PaymentData& paymentData) {
    const auto permit = paymentData.GetDocument<TravelDocumentData>();
    if (!permit) return;
    // Stored before UpdateCard, which reads this member and takes no argument.
    documentData = permit;
    UpdateCard();
    for (const Engine::Ref<DocumentEntry>& entry : entries) entry->SetValue(permit);
}

bool TravelPermitCard::ContainDocument(const PaymentData& paymentData) const {
    const auto permit = paymentData.GetDocument<TravelDocumentData>();
    // A permit of another kind gives false, so of two cards with different kinds at most one is
    // shown.
    return permit && permit->permitType == permitType;
}

void TravelPermitCard::UpdateCard() {
    // OnCreated and the language event may run before a permit has come.
    if (!documentData) return;
    issuerText->SetText(documentData->GetTextData(DocumentDataType::TravelCompanyIssue));
    numberIdText->SetText(documentData->GetTextData(DocumentDataType::TravelNumber));
    // One data type yields both the issuer's text and the signature's sprite.
    if (signatureImage) signatureImage->SetSprite(documentData->GetImageData(DocumentDataType::TravelCompanyIssue));
}

void TravelPermitCard::OnCreated() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &TravelPermitCard::UpdateCard});
    UpdateCard();  // The language may have changed between its filling and its first showing.
}

void TravelPermitCard::OnDestroyed() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove({this, &TravelPermitCard::UpdateCard});
}

}  // namespace Kelmor
