#pragma once

#include <optional>

#include "kelmor/cashier/CashSO.h"

namespace Kelmor {

class CashWeightedPoolSO;

/// Turns an amount into the notes that a driver hands over: first those fixed for him, each only once, then notes from
/// a pool. Every visit works on a clone of its own.
class CashDistribution {
public:
    static void Describe(Engine::Type<CashDistribution>& type);

    CashDistribution() = default;
    /// Without a pool it takes that of the default distribution.
    CashDistribution(CashList predeterminedCashList, Engine::Ref<CashWeightedPoolSO> cashPool);

    /// With all its fixed notes still to give.
    CashDistribution Clone() const { return {predeterminedCashList, cashPool}; }
    /// A vulnerable driver pays in a random mix and never too much; any other in the largest notes and never too
    /// little.
    CashList GetCashList(float money, bool isVulnerable);

    CashList predeterminedCashList;
    Engine::Ref<CashWeightedPoolSO> cashPool;

private:
    CashList GetPredeterminedCashList(float& remainingMoney);
    CashList GetCashListFromPool(float& remainingMoney, bool isVulnerable) const;

    std::optional<CashList> currentPredeterminedCashList;  // Those not yet handed over; filled at the first request.
};

}  // namespace Kelmor
