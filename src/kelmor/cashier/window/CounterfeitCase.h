#pragma once

#include <memory>

namespace Kelmor {

class MoneyOffenseData;
class OffenseSO;
class PaymentData;

/// What has become of one driver's counterfeit notes, and what that means for his visit's offences.
class CounterfeitCase {
public:
    CounterfeitCase() = default;
    explicit CounterfeitCase(const PaymentData& visit);

    bool IsAbout(const OffenseSO* offenseSO) const;
    /// None when he has no counterfeits, or has replaced them.
    std::shared_ptr<MoneyOffenseData> GetMoneyOffenseData() const;
    /// Found, and not yet replaced.
    bool IsFoundCounterfeitMoney() const { return hasFoundCounterfeitOffense && !hasCorrectedCounterfeitMoney; }

    void BookAccept(PaymentData& visit, bool isCounterfeitInPayment) const;
    void BookReject(PaymentData& visit) const;

    bool hasFoundCounterfeitOffense = false;
    bool hasCorrectedCounterfeitMoney = false;
    bool cashierTakenCounterfeitMoney = false;  // One of them went into the till.

private:
    std::shared_ptr<MoneyOffenseData> counterfeitOffense;
};

}  // namespace Kelmor
