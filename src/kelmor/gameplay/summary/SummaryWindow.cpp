/*
 * Draws up the accounts of a day and shows them on two pages of one window, the summary and the
 * shop. The accounts come from the day's visits or from saved accounts, and both routes end in the
 * same helper, which works out the lines that depend on rates and on the day. Opening the window
 * stores the accounts, the day and the player, and the page methods read those stored values, so
 * they have to run after it. Both pages work on one shared accounts object. The continue button
 * leads from the summary to the shop and then out.
 */
#include "kelmor/gameplay/summary/SummaryWindow.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/summary/ShopPanel.h"
#include "kelmor/gameplay/summary/SummaryPanel.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/pamphlet/PamphletEntryContainer.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {
namespace {

constexpr float FADE_DURATION = 0.5f;  // Seconds.

// Adds one visit to running totals, so the order of visits doesn't matter. Detained money and the
// driver's corruption share one line: 20 and 5 raise `corruption` by 25.
void AddVisit(SummaryData& summary, const PaymentData& visit) {
    summary.tollIncome += visit.CalculateTollNettGain();
    summary.donation += visit.GetDriverDonation();
    summary.corruption += visit.detainMoney + visit.GetDriverCorruption();
    summary.gift += visit.giftMoney;
    summary.penalty += visit.penaltyMoney;
}

/// Fills the lines that follow from the balance profile and the day, and so are never taken from a save.
void ApplyRates(SummaryData& summary, const DaySO& today) {
    const float flyerReward = GameConfigurationSO::GetDefaultPamphletReward(PamphletType::Gov).moneyReward;
    // The salary follows from the toll income, so that total has to be final, floor included,
    // before this helper runs.
    summary.salary = GameConfigurationSO::GetPlayerGain(summary.tollIncome);
    // Only the count comes from play: 3 flyers at a reward of 5 give 15.
    summary.governmentFlyerReward = flyerReward * static_cast<float>(summary.governmentFlyerCount);
    summary.reportReward = GameConfigurationSO::GetReportReward() * static_cast<float>(summary.reportCount);
    summary.dailyConsumption = today.GetDailyConsumptionSO();
}

}  // namespace

ENGINE_REGISTER(SummaryWindow);

// The fade channel is a plain field while the other references are required, which is why
// CloseWindow tests it for null.
void SummaryWindow::Describe(Engine::Type<SummaryWindow>& type) {
    type.Base<BaseWindow>()
        .Required("canvasGroup", &SummaryWindow::canvasGroup)
        .Required("continueButton", &SummaryWindow::continueButton)
        .Required("continueText", &SummaryWindow::continueText)
        .Field("continueLocText", &SummaryWindow::continueLocText)
        .Field("closeLocText", &SummaryWindow::closeLocText)
        .Field("mainMenuLocText", &SummaryWindow::mainMenuLocText)
        .Required("backMainMenuVariable", &SummaryWindow::backMainMenuVariable)
        .Required("pamphletEntryContainer", &SummaryWindow::pamphletEntryContainer)
        .Required("summaryPanel", &SummaryWindow::summaryPanel)
        .Required("shopPanel", &SummaryWindow::shopPanel)
        .Required("openSummaryButton", &SummaryWindow::openSummaryButton)
        .Required("openShopButton", &SummaryWindow::openShopButton)
        .Required("dailyGovernmentFlyerVariable", &SummaryWindow::dailyGovernmentFlyerVariable)
        .Required("isJossRejectedVariable", &SummaryWindow::isJossRejectedVariable)
        .Required("reportCounterVariable", &SummaryWindow::reportCounterVariable)
        .Field("fadeChannel", &SummaryWindow::fadeChannel);
}

// The listeners are added here and not in OpenWindow, where each new evening would add them again
// and one press would run its handler several times.
void SummaryWindow::OnInitialize() {
    shopPanel->DestroyEditorPreview();
    continueButton->onClick.AddListener({this, &SummaryWindow::OnContinueButtonClick});
    openSummaryButton->onClick.AddListener({this, &SummaryWindow::OpenSummaryPanel});
    openShopButton->onClick.AddListener({this, &SummaryWindow::OpenShopPanel});
}

std::shared_ptr<SummaryData> SummaryWindow::GetSummaryData(std::span<const std::shared_ptr<PaymentData>> paymentRecords,
                                                           const PlayerDataManager& player,
                                                           MoneyObjectiveDataList objectiveDatas, const DaySO& today,
                                                           float catMoney) const {
    auto summary = std::make_shared<SummaryData>();
    for (const auto& visit : paymentRecords) AddVisit(*summary, *visit);
    // The floor applies to the day's sum and not to each visit: -30 and 50 leave 20, while -30 and
    // 10 leave 0.
    summary->tollIncome = std::max(0.0f, summary->tollIncome);
    // The find is moved from the opening money to the gifts, so that it isn't counted twice: with
    // 120 in hand and a find of 20, the lines read 100 and 20.
    summary->playerMoney = player.Money() - catMoney;
    summary->gift += catMoney;
    summary->jossEarning = today.GetJossEarning(isJossRejectedVariable->GetBoolValue());
    summary->governmentFlyerCount = dailyGovernmentFlyerVariable->GetIntValue();
    summary->reportCount = reportCounterVariable->GetIntValue();
    summary->objectiveDatas = std::move(objectiveDatas);
    ApplyRates(*summary, today);
    // Comes last because it sums up the accounts, whose lines must all be filled by then.
    summary->temporaryNetIncome = summary->GetNetIncome();
    return summary;
}

// Works on a copy, so the saved accounts stay as they were. Visits aren't added again: totals such
// as the tolls and `temporaryNetIncome` keep their saved values.
std::shared_ptr<SummaryData> SummaryWindow::GetSummaryData(const SummaryData& lastSummaryData,
                                                           MoneyObjectiveDataList objectiveDatas,
                                                           const DaySO& today) const {
    // `playerMoney` is kept too: the money that was loaded holds the cat's find, which `gift` pays.
    auto summary = std::make_shared<SummaryData>(lastSummaryData);
    summary->objectiveDatas = std::move(objectiveDatas);
    // Shop choices in the save are dropped, so the evening starts with nothing ticked.
    summary->purchasedItems.clear();
    dailyGovernmentFlyerVariable->SetValue(summary->governmentFlyerCount);
    reportCounterVariable->SetValue(summary->reportCount);
    // Rates are applied afresh to the saved counts: 4 flyers saved at a reward of 5 show 24 if the
    // reward is now 6.
    ApplyRates(*summary, today);
    return summary;
}

void SummaryWindow::OpenWindow(const PlayerDataManager& player, std::shared_ptr<SummaryData> summary,
                               const DaySO& today, Engine::Callback<> onClose) {
    OpenWindow(std::move(onClose), nullptr, false);
    // Lifts the lock that CloseWindow(bool) sets before its fade. Without this, a window opened
    // for a second evening would not respond.
    canvasGroup->SetInteractable(true);
    dataManager = &player;
    summaryData = std::move(summary);
    daySO = &today;
    day = player.Day();
    pamphletEntryContainer->SetActivePamphletEntry();
    shopPanel->UpdateOrAddEntry(day, summaryData);
    // Dereferences the accounts, the day and the player, so it must follow the assignments above.
    OpenSummaryPanel();
    continueText->SetText(continueLocText.Text());
    // Makes the first press of the continue button lead to the shop again, whatever happened the
    // evening before.
    hasOpenUpgrades = false;
}

// The argument is ignored: the presence of a fade channel alone decides whether there is a
// transition.
void SummaryWindow::CloseWindow(bool) {
    if (!fadeChannel) return CloseWindow();
    // The accounts are final once asked to close: neither the shop nor another press of the button, which would fade
    // again, reaches the window while it fades away.
    if (!isOpened || !canvasGroup->IsInteractable()) return;
    // Locks before the fade is requested, so that a second call finds the window locked and
    // returns at the test above.
    canvasGroup->SetInteractable(false);
    fadeChannel->FadeOutAndIn(FADE_DURATION, {this, [this] { CloseWindow(); }});
}

// Fills the page anew on each visit from the shared accounts, so a return from the shop shows what
// they hold by then.
void SummaryWindow::OpenSummaryPanel() {
    summaryPanel->ShowSummary(*summaryData, *daySO, *dataManager);
    summaryPanel->OpenPanel();
    shopPanel->GetObject().SetActive(false);
}

void SummaryWindow::OpenShopPanel() {
    summaryPanel->GetObject().SetActive(false);
    shopPanel->OpenPanel();
    shopPanel->UpdateOrAddEntry(day, summaryData);
    // Stays set when the player goes back to the summary page, so the next press of the continue
    // button closes the window from either page.
    hasOpenUpgrades = true;
    continueText->SetText((backMainMenuVariable->GetBoolValue() ? mainMenuLocText : closeLocText).Text());
}

void SummaryWindow::OnContinueButtonClick() {
    if (hasOpenUpgrades) {
        CloseWindow(true);
    } else {
        OpenShopPanel();
    }
}

}  // namespace Kelmor
