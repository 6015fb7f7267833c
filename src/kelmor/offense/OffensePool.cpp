/*
 * Draws a random set of offences within a lower and an upper limit. Each valid pool gets one plain
 * roll; the failures are rolled again with a growing bonus while the lower limit is unmet, and the
 * result is cut to the upper limit last. The upper limit therefore wins when the two conflict: a
 * minimum of 3 and a maximum of 2 give at most 2.
 */
#include "kelmor/offense/OffensePool.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/ExtensionMethods.h"

namespace Kelmor {

namespace {

constexpr float REFILL_BONUS_STEP = 0.1f;

/// Moves pools from `missed` to `chosen` until there are enough, or none is left.
void Refill(std::vector<OffensePool>& chosen, std::vector<OffensePool> missed, int minOffense) {
    const auto needsMore = [&] { return std::ssize(chosen) < minOffense; };
    // A pool with a chance of 0.5 is rolled against about 0.6, then 0.7 and so on, each round
    // covering those still missed.
    for (float bonus = REFILL_BONUS_STEP; needsMore() && !missed.empty(); bonus += REFILL_BONUS_STEP) {
        const std::vector<OffensePool> candidates = Orvex::ExtensionMethods::Shuffle(missed);
        missed.clear();
        // Once enough are chosen, the rest go back to `missed` without a roll.
        for (const OffensePool& pool : candidates) {
            (needsMore() && pool.CheckChance(bonus) ? chosen : missed).push_back(pool);
        }
    }
}

}  // namespace

void OffensePool::Describe(Engine::Type<OffensePool>& type) {
    type.Field("chance", &OffensePool::chance).Field("offenseData", &OffensePool::offenseData);
}

std::vector<OffensePool> OffensePool::GetRandomOffensePools(const std::vector<OffensePool>& runtimePool, int minOffense,
                                                            int maxOffense) {
    std::vector<OffensePool> chosen, missed;
    for (const OffensePool& pool : runtimePool) {
        // Invalid pools must be dropped here: they fail each roll, so in `missed` they would keep
        // Refill looping forever whenever too few are chosen.
        if (pool.IsValid()) (pool.CheckChance(0) ? chosen : missed).push_back(pool);
    }
    Refill(chosen, std::move(missed), minOffense);

    if (std::ssize(chosen) > maxOffense) {
        Orvex::ExtensionMethods::Shuffle(chosen);
        // The size is unsigned, so a negative limit has to become 0 first.
        chosen.resize(std::max(maxOffense, 0));
    }
    return chosen;
}

std::vector<std::shared_ptr<OffenseData>> OffensePool::ConvertToData(const std::vector<OffensePool>& offensePools) {
    std::vector<std::shared_ptr<OffenseData>> offenses;
    offenses.reserve(offensePools.size());
    // The data objects are shared with the pools, not copied.
    for (const OffensePool& pool : offensePools) offenses.push_back(pool.offenseData);
    return offenses;
}

bool OffensePool::CheckChance(float bonusChance) const {
    return IsValid() && Engine::Random().Value() <= chance + bonusChance;
}

}  // namespace Kelmor
