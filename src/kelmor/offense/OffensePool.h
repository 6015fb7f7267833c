#pragma once

#include <memory>
#include <vector>

#include "kelmor/offense/data/OffenseData.h"

namespace Kelmor {

/// An offence that may be planted, and how likely that is.
class OffensePool {
public:
    static void Describe(Engine::Type<OffensePool>& type);

    OffensePool() = default;
    OffensePool(std::shared_ptr<OffenseData> offenseData, float chance)
        : chance(chance), offenseData(std::move(offenseData)) {}

    /// Rolls every pool, rolls again at ever better odds until `minOffense` have come up, then drops any beyond
    /// `maxOffense` at random.
    static std::vector<OffensePool> GetRandomOffensePools(const std::vector<OffensePool>& runtimePool, int minOffense,
                                                          int maxOffense);
    static std::vector<std::shared_ptr<OffenseData>> ConvertToData(const std::vector<OffensePool>& offensePools);

    bool IsValid() const { return offenseData && offenseData->GetOffenseSO(); }
    /// One roll. An invalid pool never comes up.
    bool CheckChance(float bonusChance) const;
    const std::shared_ptr<OffenseData>& GetOffenseData() const { return offenseData; }

private:
    float chance = 0.5f;
    std::shared_ptr<OffenseData> offenseData;
};

}  // namespace Kelmor
