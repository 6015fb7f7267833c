/*
 * Links an optional drop area to the container's own events and to an optional shared channel. A
 * dropped note arrives through a virtual method, so a derived container can add its own handling
 * around the report made here.
 */
#include "kelmor/cashier/container/CashContainer.h"

#include "engine/reflect/Type.h"
#include "kelmor/cashier/DriverPosition.h"
#include "kelmor/cashier/note/CashDragEventChannelSO.h"
#include "kelmor/cashier/note/CashDropArea.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {

void CashContainer::Describe(Engine::Type<CashContainer>& type) {
    type.Field("onCashDraggedInChannel", &CashContainer::onCashDraggedInChannel)
        .Field("cashDropArea", &CashContainer::cashDropArea)
        .Required("cashDragArea", &CashContainer::cashDragArea)
        .Field("delayBetweenCashAnimation", &CashContainer::delayBetweenCashAnimation)
        .Field("returnDragMoveParameter", &CashContainer::returnDragMoveParameter)
        .Field("driverReferenceSO", &CashContainer::driverReferenceSO)
        .Field("isOffenseCheckable", &CashContainer::isOffenseCheckable)
        .Action("ToggleEnableDropArea", &CashContainer::ToggleEnableDropArea);
}

void CashContainer::ToggleEnableDropArea(bool enable) const {
    // Switches the whole object that carries the drop area, so whatever else sits on that object
    // goes with it.
    if (cashDropArea) cashDropArea->GetObject().SetActive(enable);
}

void CashContainer::OnCreated() {
    if (cashDropArea) cashDropArea->onCashDropped.Add({this, &CashContainer::OnCashDraggedIn});
}

void CashContainer::OnCashDraggedIn(CashUI& cashUI) {
    onCashDraggedIn.Raise(cashUI);
    // The source container is read after the container's own listeners have run, so one that
    // reassigned the note would change what is reported.
    if (onCashDraggedInChannel) onCashDraggedInChannel->RaiseEvent(cashUI, cashUI.GetCurrentContainer(), this);
}

Engine::Vec2 CashContainer::GetDriverScreenPosition() const {
    return Kelmor::GetDriverScreenPosition(driverReferenceSO);
}

}  // namespace Kelmor
