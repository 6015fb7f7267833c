/*
 * Times how long a note is lit while detection mode is on, and reports a counterfeit when the time
 * is up. SetDetectionMode starts and stops the timer, UpdateState feeds it, and the timer calls
 * InvokedEventFoundOffense when it is full.
 */
#include "kelmor/cashier/uv/CashLegalIndicator.h"

#include "engine/reflect/Type.h"
#include "kelmor/cashier/container/PaymentCashPanel.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "kelmor/offense/inspection/OffenseHolder.h"

namespace Kelmor {

ENGINE_REGISTER(CashLegalIndicator);

void CashLegalIndicator::Describe(Engine::Type<CashLegalIndicator>& type) {
    type.Base<UVDetectionArea>()
        .Field("legalDetectionTime", &CashLegalIndicator::legalDetectionTime)
        .Required("addOffenseEventChannel", &CashLegalIndicator::addOffenseEventChannel)
        .Required("cashUI", &CashLegalIndicator::cashUI)
        .Required("offenseHolder", &CashLegalIndicator::offenseHolder)
        .Field("onDetectionModeAndPaymentCash", &CashLegalIndicator::onDetectionModeAndPaymentCash)
        .Field("onDetectionModeActive", &CashLegalIndicator::onDetectionModeActive)
        .Field("onDetectionModeInactive", &CashLegalIndicator::onDetectionModeInactive)
        .Field("onReachedDetectionTime", &CashLegalIndicator::onReachedDetectionTime)
        .Field("onFoundCounterfeit", &CashLegalIndicator::onFoundCounterfeit);
}

void CashLegalIndicator::SetDetectionMode(bool isDetectionMode) {
    UVDetectionArea::SetDetectionMode(isDetectionMode);
    if (!isDetectionMode) {
        legalDetectionTime.Stop();
        return onDetectionModeInactive.Invoke();
    }
    // With the default of 0.5, lit frames of 0.2 each add up to 0.4 after two and pass the limit
    // on the third.
    legalDetectionTime.Start(nullptr, {this, &CashLegalIndicator::InvokedEventFoundOffense});
    const CashContainer* container = cashUI->GetCurrentContainer();
    // Decided once, when the mode goes on; a note with no container counts as any other.
    const bool isPayment = container && container->IsContainerOfType<PaymentCashPanel>();
    (isPayment ? onDetectionModeAndPaymentCash : onDetectionModeActive).Invoke();
}

bool CashLegalIndicator::IsLegalCash() const {
    return !cashUI->IsCounterfeit();
}

void CashLegalIndicator::InvokedEventFoundOffense() const {
    onReachedDetectionTime.Invoke();
    // The test goes by the note's own holder and the report by the one wired here, so both must be
    // the same holder.
    if (IsLegalCash()) return;
    onFoundCounterfeit.Invoke();
    addOffenseEventChannel->RaiseEvent(offenseHolder->GetOffenseSO());
}

}  // namespace Kelmor
