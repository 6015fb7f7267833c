/*
 * Keeps three net sums for a visit, one for each pair among wallet, till and driver, and sorts
 * containers into those sides by asking the holders themselves. UpdateMoneyCirculation books a
 * single move of one note. The two methods for a car sent away settle what still lies on the
 * panels, so they must run before SetEmpty.
 */
#include "kelmor/cashier/window/CashDesk.h"

#include "engine/reflect/Type.h"
#include "kelmor/cashier/container/CashWallet.h"
#include "kelmor/cashier/container/CashWalletWindow.h"
#include "kelmor/cashier/container/ChangeCashPanel.h"
#include "kelmor/cashier/container/PaymentCashPanel.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Kelmor {

void CashDesk::Describe(Engine::Type<CashDesk>& type) {
    type.Required("paymentCashPanel", &CashDesk::paymentCashPanel)
        .Required("changeCashPanel", &CashDesk::changeCashPanel)
        .Required("cashierCashHolder", &CashDesk::cashierCashHolder)
        .Required("walletWindow", &CashDesk::walletWindow);
}

void CashDesk::SetEmpty() const {
    paymentCashPanel->SetEmpty();
    changeCashPanel->SetEmpty();
    walletWindow->GetWallet().ResetCashToGiveBack();
    cashierCashHolder->ResetCashToGiveBack();
}

bool CashDesk::IsAtRest() const {
    return paymentCashPanel->IsAtRest() && changeCashPanel->IsAtRest();
}

bool CashDesk::IsWalletContainer(const CashContainer* container) const {
    return walletWindow->GetWallet().IsContainerMatch(container);
}

bool CashDesk::IsCashierContainer(const CashContainer* container) const {
    return cashierCashHolder->IsContainerMatch(container);
}

bool CashDesk::IsDriverContainer(const CashContainer* container) const {
    return paymentCashPanel->IsContainerMatch(container) || changeCashPanel->IsContainerMatch(container);
}

void CashDesk::UpdateMoneyCirculation(PaymentData& visit, const CashUI& cashUI, const CashContainer* fromContainer,
                                      const CashContainer* toContainer) const {
    const float value = cashUI.GetValue();
    const CashContainer* origin = cashUI.GetOriginContainer();

    // A note of the house that only passed over the driver's side was never his: its way there is unbooked.
    if (IsDriverContainer(fromContainer) && IsWalletContainer(toContainer) && IsCashierContainer(origin)) {
        // Say a 5 from the till was laid on a panel, which booked -5 here. When the wallet takes
        // it, this +5 brings the sum back to 0, and with the till as giver the lines below book 5
        // from till to wallet.
        visit.cashierDriverInOutMoney += value;
        fromContainer = origin;
    } else if (IsDriverContainer(fromContainer) && IsCashierContainer(toContainer) && IsWalletContainer(origin)) {
        visit.walletDriverInOutMoney += value;
        fromContainer = origin;
    }

    using IsSide = bool (CashDesk::*)(const CashContainer*) const;
    // Each sum grows when money goes from giver to taker and shrinks on the way back. A move
    // within one side, as from panel to panel, matches neither line and books nothing.
    const auto book = [&](float& sum, IsSide isGiver, IsSide isTaker) {
        if ((this->*isGiver)(fromContainer) && (this->*isTaker)(toContainer)) sum += value;
        if ((this->*isTaker)(fromContainer) && (this->*isGiver)(toContainer)) sum -= value;
    };
    book(visit.walletDriverInOutMoney, &CashDesk::IsDriverContainer, &CashDesk::IsWalletContainer);
    book(visit.walletCashierInOutMoney, &CashDesk::IsCashierContainer, &CashDesk::IsWalletContainer);
    book(visit.cashierDriverInOutMoney, &CashDesk::IsDriverContainer, &CashDesk::IsCashierContainer);
}

void CashDesk::BookReturnedChange(PaymentData& visit) const {
    // Till money laid out as change was booked as a minus, so adding what is still there cancels
    // it: -2 and 2 give 0.
    visit.cashierDriverInOutMoney += changeCashPanel->GetTotalCashWithOriginContainer(cashierCashHolder.Get());
}

void CashDesk::ResetDraggedMoneyData(PaymentData& visit) const {
    CashWallet& wallet = walletWindow->GetWallet();
    // The wallet regains its own notes from both panels, less what it has to give back: with 10 on
    // the panels and 4 owed, it gets 6.
    wallet.AddMoney(paymentCashPanel->GetTotalCashWithOriginContainer(&wallet) +
                    changeCashPanel->GetTotalCashWithOriginContainer(&wallet) - wallet.GetTotalCashToGiveBackValue());
    visit.walletDriverInOutMoney = visit.walletCashierInOutMoney = visit.cashierDriverInOutMoney = 0;
}

}  // namespace Kelmor
