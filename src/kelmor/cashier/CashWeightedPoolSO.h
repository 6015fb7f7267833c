#pragma once

#include "kelmor/cashier/CashSO.h"
#include "kelmor/utility/WeightedPoolSO.h"

namespace Kelmor {

/// The denominations that a driver may have in his pocket, and how often he reaches for each.
class CashWeightedPoolSO : public WeightedPoolSO<Engine::Ref<CashSO>> {
public:
    CashSO* GetRandomCash(float money, bool isVulnerable) const;
    /// Drawn from those worth no more than `money`. None when there are none.
    CashSO* GetWeightedCash(float money) const;
    /// The largest that is worth no more than `money`, or else the lowest, which overpays.
    CashSO* GetOptimalCash(float money) const;
    /// None for an empty pool.
    CashSO* GetLowestCash() const;
};

}  // namespace Kelmor
