#pragma once

#include "engine/content/Asset.h"

namespace Orvex {
class IntVariableSO;
}

namespace Kelmor {

class PlayerDataManager;
struct SummaryData;

/// Books a closed summary to the playthrough: the money, the flyers, the larder and the purchases.
class DayAccounting {
public:
    static void Describe(Engine::Type<DayAccounting>& type);

    void ApplySummaryResult(const SummaryData& summary, PlayerDataManager& player) const;

private:
    void AddFlyersToTotals(PlayerDataManager& player) const;
    void ResetDailyFlyers() const;

    Engine::Ref<Orvex::IntVariableSO> governmentFlyerDailyVariable;
    Engine::Ref<Orvex::IntVariableSO> demonstrantFlyerDailyVariable;
};

}  // namespace Kelmor
