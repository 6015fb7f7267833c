/*
 * Binds the desk's two drag areas by name; both are required, because the getters dereference them
 * without a check.
 */
#include "kelmor/cashier/note/CashDragAreaHolder.h"

#include "engine/reflect/Type.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"

namespace Kelmor {

ENGINE_REGISTER(CashDragAreaHolder);

void CashDragAreaHolder::Describe(Engine::Type<CashDragAreaHolder>& type) {
    type.Required("paymentDragUIArea", &CashDragAreaHolder::paymentDragUIArea)
        .Required("paymentWalletDragUIArea", &CashDragAreaHolder::paymentWalletDragUIArea);
}

}  // namespace Kelmor
