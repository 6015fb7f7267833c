/*
 * Lays out the day's accounts as lines of text, reading the figures from the summary without
 * changing them. ShowSummary refreshes everything, so it can be run again whenever the accounts
 * change. Fixed lines are overwritten and some are hidden when they do not apply, while bills,
 * household costs and purchases each have a list of lines that grows on demand through ShowLines.
 * Costs are negated on the way to SummaryEntry, which takes the sign as its cue for the negative
 * style.
 */
#include "kelmor/gameplay/summary/SummaryPanel.h"

#include <algorithm>

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"
#include "kelmor/gameplay/summary/SummaryData.h"
#include "kelmor/gameplay/summary/SummaryEntry.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {
namespace {

using Engine::NumberText::General;
using Orvex::TextUtils::Replace;

// The title names the reward for a single piece, while the amount beside it is the stored total.
// For 4 pieces at 5 the title gets 4 and 5, and nothing is multiplied here.
std::string PieceworkTitle(const Orvex::LocTextHelper& format, int quantity, float reward) {
    return Replace(Replace(format.Text(), "{QUANTITY}", std::to_string(quantity)), "{REWARD}", General(reward));
}

// The value is written even when the line is then hidden, so a line that comes back holds no
// figure from an earlier day.
void ShowGainIfAny(SummaryEntry& entry, float gain) {
    entry.SetEntry(gain);
    entry.SetActive(gain > 0);
}

// Takes the loss as a positive amount: 15 is passed on as -15 and shown as 15 in the negative
// style. A loss of 0 hides the line.
void ShowLossIfAny(SummaryEntry& entry, float loss) {
    entry.SetEntry(-loss);
    entry.SetActive(loss > 0);
}

}  // namespace

ENGINE_REGISTER(SummaryPanel);

void SummaryPanel::Describe(Engine::Type<SummaryPanel>& type) {
    type.Field("titleLocText", &SummaryPanel::titleLocText)
        .Field("tollIncomeLocText", &SummaryPanel::tollIncomeLocText)
        .Field("flyerIncomeLocText", &SummaryPanel::flyerIncomeLocText)
        .Field("reportIncomeLocText", &SummaryPanel::reportIncomeLocText)
        .Required("titleText", &SummaryPanel::titleText)
        .Required("tollIncomeText", &SummaryPanel::tollIncomeText)
        .Required("summaryEntryPrefab", &SummaryPanel::summaryEntryPrefab)
        .Required("entryParents", &SummaryPanel::entryParents)
        .Required("playerMoneyEntry", &SummaryPanel::playerMoneyEntry)
        .Required("maraEarningsEntry", &SummaryPanel::maraEarningsEntry)
        .Required("salaryEntry", &SummaryPanel::salaryEntry)
        .Required("jossEarningsEntry", &SummaryPanel::jossEarningsEntry)
        .Required("reportEntry", &SummaryPanel::reportEntry)
        .Required("giftEntry", &SummaryPanel::giftEntry)
        .Required("corruptionEntry", &SummaryPanel::corruptionEntry)
        .Required("donationEntry", &SummaryPanel::donationEntry)
        .Required("penaltyEntry", &SummaryPanel::penaltyEntry)
        .Required("flyerEntry", &SummaryPanel::flyerEntry)
        .Required("totalEntry", &SummaryPanel::totalEntry)
        .Field("onOpenEvent", &SummaryPanel::onOpenEvent);
}

void SummaryPanel::ShowSummary(const SummaryData& summary, const DaySO& today, const PlayerDataManager& player) {
    titleText->SetText(Replace(titleLocText.Text(), "{DAY}", std::to_string(player.Day())));
    tollIncomeText->SetText(General(summary.tollIncome));
    playerMoneyEntry->SetEntry(summary.playerMoney);
    ShowEarnings(summary);
    ShowObjective(summary);
    ShowLossIfAny(*penaltyEntry, summary.penalty);
    ShowFlyerReward(summary, today);
    ShowReportIncome(summary, player);
    // The bills, these costs and the purchases share one parent, and each call moves its own lines
    // in turn. The order of the three calls therefore sets the order of the groups on the panel.
    ShowDailyConsumption(summary, player);
    ShowPurchase(summary);
    // The total takes in the ticked purchases, so it is the same sum that the shop shows as
    // savings.
    totalEntry->SetEntry(summary.GetTotal());
}

void SummaryPanel::OpenPanel() {
    GetObject().SetActive(true);
    onOpenEvent.Invoke();
}

void SummaryPanel::ShowEarnings(const SummaryData& summary) const {
    // Used for the title only. The salary itself comes from the summary and is not worked out
    // again from the percentage.
    const float percentage = GameConfigurationSO::ActiveConfiguration().playerGainPercentage;
    const std::string share = Replace(tollIncomeLocText.Text(), "{VALUE}", General(summary.tollIncome));
    salaryEntry->SetEntry(Replace(share, "{PERCENTAGE}", General(percentage)), summary.salary, true);
    // Unlike the salary and `jossEarning` lines, this one may show as negative, when donation and
    // penalty outweigh the gains.
    maraEarningsEntry->SetEntry(summary.MaraEarning());
    jossEarningsEntry->SetEntry(summary.jossEarning, true);
    ShowGainIfAny(*corruptionEntry, summary.corruption);
    ShowLossIfAny(*donationEntry, summary.donation);
    ShowGainIfAny(*giftEntry, summary.gift);
}

void SummaryPanel::ShowObjective(const SummaryData& summary) {
    // Makes sure that there is a line for each bill before the loop indexes them.
    ShowLines(objectiveEntries, summary.objectiveDatas.size());
    for (size_t i = 0; const auto& bill : summary.objectiveDatas) {
        objectiveEntries[i++]->SetEntry(bill->GetTitleText(), -bill->GetTargetValue(), false);
    }
}

void SummaryPanel::ShowFlyerReward(const SummaryData& summary, const DaySO& today) const {
    const float reward = GameConfigurationSO::GetDefaultPamphletReward(PamphletType::Gov).moneyReward;
    flyerEntry->SetEntry(PieceworkTitle(flyerIncomeLocText, summary.governmentFlyerCount, reward),
                         summary.governmentFlyerReward, false);
    // Visibility depends on whether today's list has such a flyer, not on how many were counted. A
    // day that has them but ends with a count of 0 still shows the line, with its stored reward.
    flyerEntry->SetActive(std::ranges::any_of(today.pamphletSOList,
                                              [](const auto& flyer) { return flyer->IsSameType(PamphletType::Gov); }));
}

void SummaryPanel::ShowReportIncome(const SummaryData& summary, const PlayerDataManager& player) const {
    const float reward = GameConfigurationSO::GetReportReward();
    reportEntry->SetEntry(PieceworkTitle(reportIncomeLocText, summary.reportCount, reward), summary.reportReward,
                          false);
    // Here an empty result does hide the line, even once reports are unlocked.
    reportEntry->SetActive(player.IsReportUnlocked() && summary.reportReward != 0);
}

void SummaryPanel::ShowDailyConsumption(const SummaryData& summary, const PlayerDataManager& player) {
    // The charges are worked out from the player's present state on each call, so their number can
    // differ between refreshes. SummaryEntry decides for each charge whether to show items or a
    // price.
    const std::vector<DailyConsumptionCharge> charges = summary.dailyConsumption->GetCharges(player);
    ShowLines(dailyConsumptionEntries, charges.size());
    for (size_t i = 0; const DailyConsumptionCharge& charge : charges) {
        dailyConsumptionEntries[i++]->SetEntry(charge, false);
    }
}

// One line per item in the order of ticking, priced for the whole count: 2 at 30 make a single
// line of -60, and the count itself is not shown.
void SummaryPanel::ShowPurchase(const SummaryData& summary) {
    ShowLines(purchasedEntries, summary.purchasedItems.size());
    for (size_t i = 0; const Purchase& purchase : summary.purchasedItems) {
        purchasedEntries[i++]->SetEntry(purchase.item->ItemName(), -purchase.GetPrice(), false);
    }
}

// Afterwards at least `count` lines exist and the first `count` are on, which lets the callers
// index them without a check. Lines are not destroyed: a list of 5 asked for 3 turns the last two
// off and keeps them for a later day.
void SummaryPanel::ShowLines(EntryList& entries, size_t count) const {
    while (entries.size() < count) entries.push_back(&summaryEntryPrefab.Instantiate(entryParents.Get()));
    // Runs over the hidden lines too, so that the whole group moves and its lines stay in list
    // order when some are turned on again.
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i]->SetActive(i < count);
        entries[i]->GetObject().MoveToFront();  // Keeps the group together when it has grown since yesterday.
    }
}

}  // namespace Kelmor
