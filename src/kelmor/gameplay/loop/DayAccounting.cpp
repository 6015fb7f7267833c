#include "kelmor/gameplay/loop/DayAccounting.h"

#include "engine/core/Math.h"
#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"
#include "kelmor/gameplay/summary/SummaryData.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

void DayAccounting::Describe(Engine::Type<DayAccounting>& type) {
    type.Required("governmentFlyerDailyVariable", &DayAccounting::governmentFlyerDailyVariable)
        .Required("demonstrantFlyerDailyVariable", &DayAccounting::demonstrantFlyerDailyVariable);
}

void DayAccounting::ApplySummaryResult(const SummaryData& summary, PlayerDataManager& player) const {
    // The total has the bills taken off, but each bill takes its own money when the day advances.
    player.SetMoney(summary.GetTotal() + summary.Objective());
    AddFlyersToTotals(player);
    player.donateIncrementVariable->SetValue(Engine::TruncateToInt(summary.donation));

    // The larder first: the summary charged for what was in it before tonight's purchases.
    summary.dailyConsumption->RemoveAllConsumedItemFromPlayer(player);
    for (const auto& [item, count] : summary.purchasedItems) {
        player.AddToInventory(*item, count, /*invokeNotifyEvent=*/true);
    }
    ResetDailyFlyers();
}

void DayAccounting::AddFlyersToTotals(PlayerDataManager& player) const {
    player.SetGovernmentFlyer(player.GovernmentFlyer() + governmentFlyerDailyVariable->GetIntValue());
    player.SetDemonstrantFlyer(player.DemonstrantFlyer() + demonstrantFlyerDailyVariable->GetIntValue());
}

void DayAccounting::ResetDailyFlyers() const {
    governmentFlyerDailyVariable->SetRuntimeValue(governmentFlyerDailyVariable->GetDefaultValue());
    demonstrantFlyerDailyVariable->SetRuntimeValue(demonstrantFlyerDailyVariable->GetDefaultValue());
}

}  // namespace Kelmor
