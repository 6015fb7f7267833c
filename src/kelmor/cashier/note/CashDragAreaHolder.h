#pragma once

#include "engine/scene/Component.h"

namespace Kelmor {

class DragAreaUIBehaviour;

/// Names the desk's two drag areas, for whatever else is dragged there.
class CashDragAreaHolder : public Engine::Component {
public:
    static void Describe(Engine::Type<CashDragAreaHolder>& type);

    DragAreaUIBehaviour& GetPaymentDragUIArea() const { return *paymentDragUIArea; }
    DragAreaUIBehaviour& GetPaymentWalletDragUIArea() const { return *paymentWalletDragUIArea; }

private:
    Engine::Ref<DragAreaUIBehaviour> paymentDragUIArea, paymentWalletDragUIArea;
};

}  // namespace Kelmor
