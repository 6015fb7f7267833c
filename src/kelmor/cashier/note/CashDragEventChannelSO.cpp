/*
 * Passes each arrival on twice, once as the full move and once as the bare note for listeners of
 * the base channel.
 */
#include "kelmor/cashier/note/CashDragEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CashDragEventChannelSO);

void CashDragEventChannelSO::RaiseEvent(CashUI& cashUI, CashContainer* fromContainer,
                                        CashContainer* toContainer) const {
    onMoveRaised.Raise(cashUI, fromContainer, toContainer);
    TypedEventChannelSO::RaiseEvent(&cashUI);
}

}  // namespace Kelmor
