/*
 * Picks one note towards an amount from a pool of denominations, either by chance or as the
 * largest that fits.
 */
#include "kelmor/cashier/CashWeightedPoolSO.h"

#include <iterator>

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CashWeightedPoolSO);

CashSO* CashWeightedPoolSO::GetRandomCash(float money, bool isVulnerable) const {
    return isVulnerable ? GetWeightedCash(money) : GetOptimalCash(money);
}

CashSO* CashWeightedPoolSO::GetWeightedCash(float money) const {
    std::vector<WeightedItem> fitting;
    std::ranges::copy_if(itemPool, std::back_inserter(fitting),
                         [money](const WeightedItem& entry) { return static_cast<float>(entry.item->value) <= money; });
    return GetRandomItemFromList(fitting).Get();
}

CashSO* CashWeightedPoolSO::GetOptimalCash(float money) const {
    // Starting from the lowest gives the fallback: with 5, 10 and 20 in the pool, 12 yields 10,
    // and the 2 then left yields 5. For an empty pool this is null, but the loop that reads it
    // does not run.
    CashSO* best = GetLowestCash();
    for (const WeightedItem& entry : itemPool) {
        if (static_cast<float>(entry.item->value) <= money && entry.item->value > best->value) best = entry.item.Get();
    }
    return best;
}

CashSO* CashWeightedPoolSO::GetLowestCash() const {
    const auto lowest =
        std::ranges::min_element(itemPool, {}, [](const WeightedItem& entry) { return entry.item->value; });
    return lowest != itemPool.end() ? lowest->item.Get() : nullptr;
}

}  // namespace Kelmor
