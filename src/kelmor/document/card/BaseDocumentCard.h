#pragma once

#include "engine/scene/Component.h"

namespace Kelmor {

class PaymentData;

/// One kind of document as it is shown.
class BaseDocumentCard : public Engine::Component {
public:
    /// A visit without this kind of document leaves it as it was.
    virtual void SetData(const PaymentData& paymentData) = 0;
    virtual bool ContainDocument(const PaymentData& paymentData) const = 0;

    void SetActive(bool active) { GetObject().SetActive(active); }
};

}  // namespace Kelmor
