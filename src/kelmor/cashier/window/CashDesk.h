#pragma once

#include "engine/scene/Component.h"

namespace Kelmor {

class CashContainer;
class CashUI;
class CashUIHolder;
class CashWalletWindow;
class ChangeCashPanel;
class PaymentCashPanel;
class PaymentData;

/// The four places where money can lie, and the books that are kept on what passes between them.
struct CashDesk {
    static void Describe(Engine::Type<CashDesk>& type);

    void SetEmpty() const;
    /// No money is on its way from the driver, back to him, or back into the till.
    bool IsAtRest() const;

    bool IsWalletContainer(const CashContainer* container) const;
    bool IsCashierContainer(const CashContainer* container) const;
    /// Both panels are the driver's side.
    bool IsDriverContainer(const CashContainer* container) const;

    void UpdateMoneyCirculation(PaymentData& visit, const CashUI& cashUI, const CashContainer* fromContainer,
                                const CashContainer* toContainer) const;
    /// For a car that is sent away while the change goes back into the till.
    void BookReturnedChange(PaymentData& visit) const;
    /// For a car that is sent away while every note goes back to where it came from.
    void ResetDraggedMoneyData(PaymentData& visit) const;

    Engine::Ref<PaymentCashPanel> paymentCashPanel;
    Engine::Ref<ChangeCashPanel> changeCashPanel;
    Engine::Ref<CashUIHolder> cashierCashHolder;
    Engine::Ref<CashWalletWindow> walletWindow;
};

}  // namespace Kelmor
