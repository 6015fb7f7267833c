/*
 * Fills two images and a list of entries from a visit's citizen document, to which it keeps no
 * pointer of its own, so new data needs a new SetData.
 */
#pragma once

#include <vector>

#include "kelmor/document/card/BaseDocumentCard.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelmor {

class DocumentEntry;

/// Shows the driver's identity card.
class CitizenCard : public BaseDocumentCard {
public:
    static void Describe(Engine::Type<CitizenCard>& type);

    void SetData(const PaymentData& paymentData) override;
    bool ContainDocument(const PaymentData& paymentData) const override;

private:
    Engine::Ref<Engine::Image> photoImage, signImage;
    std::vector<Engine::Ref<DocumentEntry>> entries;
};

}  // namespace Kelmor
