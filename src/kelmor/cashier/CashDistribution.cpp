/*
 * Breaks an amount of money into notes. GetCashList passes one running remainder through two
 * steps: the fixed notes are taken off it first, then the pool fills what is left. The fixed notes
 * still to give are remembered, so a second request goes on where the first stopped.
 */
#include "kelmor/cashier/CashDistribution.h"

#include <iterator>

#include "engine/reflect/Type.h"
#include "kelmor/cashier/CashWeightedPoolSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"

namespace Kelmor {

void CashDistribution::Describe(Engine::Type<CashDistribution>& type) {
    type.Field("predeterminedCashList", &CashDistribution::predeterminedCashList)
        .Field("cashPool", &CashDistribution::cashPool);
}

CashDistribution::CashDistribution(CashList predeterminedCashList, Engine::Ref<CashWeightedPoolSO> cashPool)
    : predeterminedCashList(std::move(predeterminedCashList)), cashPool(std::move(cashPool)) {
    // The parameter of the same name has been moved from, so the member must be reached through
    // this.
    if (!this->cashPool) this->cashPool = GameConfigurationSO::ActiveConfiguration().defaultCashDistribution->cashPool;
}

CashList CashDistribution::GetCashList(float money, bool isVulnerable) {
    CashList cashList = GetPredeterminedCashList(money);
    std::ranges::move(GetCashListFromPool(money, isVulnerable), std::back_inserter(cashList));
    return cashList;
}

CashList CashDistribution::GetPredeterminedCashList(float& remainingMoney) {
    CashList handedOver, kept;
    // A note that is too large is kept and the walk goes on: for 10 with notes of 5, 20 and 2 it
    // gives 5 and 2, keeps 20 and leaves 3 for the pool.
    for (const auto& cashSO : currentPredeterminedCashList.value_or(predeterminedCashList)) {
        const auto value = static_cast<float>(cashSO->value);
        if (value <= remainingMoney) {
            handedOver.push_back(cashSO);
            remainingMoney -= value;
        } else {
            kept.push_back(cashSO);
        }
    }
    currentPredeterminedCashList = std::move(kept);
    return handedOver;
}

CashList CashDistribution::GetCashListFromPool(float& remainingMoney, bool isVulnerable) const {
    CashList cashList;
    // A note that overpays takes the remainder below 0, which also ends the loop.
    while (remainingMoney > 0) {
        CashSO* cashSO = cashPool->GetRandomCash(remainingMoney, isVulnerable);
        // The content check refuses a worthless note, but the game must not hang on content that was never checked.
        if (!cashSO || cashSO->value <= 0) break;
        cashList.emplace_back(cashSO);
        remainingMoney -= static_cast<float>(cashSO->value);
    }
    return cashList;
}

}  // namespace Kelmor
