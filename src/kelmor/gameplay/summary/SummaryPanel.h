#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Template.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Text;
}

namespace Kelmor {

class DaySO;
class PlayerDataManager;
class SummaryEntry;
struct SummaryData;

/// The page of the ledger that shows a day's accounts, line by line.
class SummaryPanel : public Engine::Component {
public:
    static void Describe(Engine::Type<SummaryPanel>& type);

    void ShowSummary(const SummaryData& summary, const DaySO& today, const PlayerDataManager& player);
    void OpenPanel();

private:
    using EntryList = std::vector<Engine::Ref<SummaryEntry>>;

    void ShowEarnings(const SummaryData& summary) const;
    void ShowObjective(const SummaryData& summary);
    void ShowFlyerReward(const SummaryData& summary, const DaySO& today) const;
    void ShowReportIncome(const SummaryData& summary, const PlayerDataManager& player) const;
    void ShowDailyConsumption(const SummaryData& summary, const PlayerDataManager& player);
    void ShowPurchase(const SummaryData& summary);
    /// Shows exactly `count` lines of a group, below all others, and makes those that it lacks.
    void ShowLines(EntryList& entries, size_t count) const;

    Orvex::LocTextHelper titleLocText;
    Orvex::LocTextHelper tollIncomeLocText;
    Orvex::LocTextHelper flyerIncomeLocText;
    Orvex::LocTextHelper reportIncomeLocText;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> tollIncomeText;
    Engine::Template<SummaryEntry> summaryEntryPrefab;
    Engine::Ref<Engine::Object> entryParents;
    Engine::Ref<SummaryEntry> playerMoneyEntry, maraEarningsEntry, jossEarningsEntry, totalEntry;
    // What makes up Mara's earnings.
    Engine::Ref<SummaryEntry> salaryEntry, flyerEntry, reportEntry, giftEntry, corruptionEntry, donationEntry,
        penaltyEntry;
    Engine::WiredEvent onOpenEvent;

    EntryList objectiveEntries, dailyConsumptionEntries, purchasedEntries;
};

}  // namespace Kelmor
