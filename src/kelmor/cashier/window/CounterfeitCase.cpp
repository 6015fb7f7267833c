#include "kelmor/cashier/window/CounterfeitCase.h"

#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/data/MoneyOffenseData.h"

namespace Kelmor {

CounterfeitCase::CounterfeitCase(const PaymentData& visit) : counterfeitOffense(visit.GetOffense<MoneyOffenseData>()) {}

bool CounterfeitCase::IsAbout(const OffenseSO* offenseSO) const {
    return counterfeitOffense && counterfeitOffense->GetOffenseSO() == offenseSO;
}

std::shared_ptr<MoneyOffenseData> CounterfeitCase::GetMoneyOffenseData() const {
    return hasCorrectedCounterfeitMoney ? nullptr : counterfeitOffense;
}

void CounterfeitCase::BookAccept(PaymentData& visit, bool isCounterfeitInPayment) const {
    if (cashierTakenCounterfeitMoney || isCounterfeitInPayment) {
        // It ends up in the till, so it counts as missed even if it was found.
        visit.RemoveFoundOffense<MoneyOffenseData>();
    } else if (GetMoneyOffenseData()) {
        // It has left the tray some other way, and the booth is none the poorer.
        visit.RemoveOffense<MoneyOffenseData>();
    }
}

void CounterfeitCase::BookReject(PaymentData& visit) const {
    if (cashierTakenCounterfeitMoney && counterfeitOffense) visit.AddRejectOffense(counterfeitOffense);
}

}  // namespace Kelmor
