#pragma once

#include <memory>
#include <vector>

#include "kelmor/document/card/BaseDocumentCard.h"
#include "kelmor/document/data/DocumentDataType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelmor {

class DocumentEntry;
class TravelDocumentData;

/// Shows the driver's permit when it is of this card's kind.
class TravelPermitCard : public BaseDocumentCard {
public:
    static void Describe(Engine::Type<TravelPermitCard>& type);

    void SetData(const PaymentData& paymentData) override;
    bool ContainDocument(const PaymentData& paymentData) const override;
    /// The issuer, the number and the signature.
    void UpdateCard();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    PermitType permitType = PermitType::Personal;
    Engine::Ref<Engine::Text> issuerText, numberIdText;
    Engine::Ref<Engine::Image> signatureImage;
    std::vector<Engine::Ref<DocumentEntry>> entries;

    std::shared_ptr<const TravelDocumentData> documentData;
};

}  // namespace Kelmor
