/*
 * Runs the evening summary from raw visits to the closed window: the accounts, the shop behind
 * them and the flyer counters. The fixture replaces the game's configuration with small round
 * numbers, turns a list of visits into summary data, and opens the window with it. Tests then read
 * the displayed lines or click like a player and compare totals. The summary has to be built
 * before the window opens, and state such as flyer counts must be set before the summary is built.
 */
#include "engine/platform/Screen.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/summary/ShopEntry.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"
#include "kelmor/gameplay/summary/SummaryWindow.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/objective/ObjectiveEventChannel.h"
#include "kelmor/pamphlet/PamphletEntryContainer.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/HouseholdTest.h"
#include "support/Player.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Visits = std::vector<std::shared_ptr<PaymentData>>;

class SummaryTest : public Testing::HouseholdTest {
protected:
    SummaryTest() {
        // ShopItems is listed out of order on purpose of the shelf checks, which expect the goods
        // by dayToUnlock: Boots 1, Motor 2, Cake 3, Late 5. The default consumption is empty, so a
        // day has household costs just when it names its own.
        AddAssets(R"(
GameConfigurationSO:
  GameConfiguration:
    defaultConfiguration: {defaultDailyConsumptionSO: Nothing, defaultGovernmentFlyerReward: 3, availableCashList: [Coin1],
                           defaultCashDistribution: {cashPool: EverydayCashPool}, availableCityList: [BrennockCity]}
DailyConsumptionSO:
  Nothing: []
  Suppers: [{itemData: [FoodTin, 2], price: 40}, {nameInSummaryTextHelper: Household/Coal, useItemSO: false, price: 25}]
  Motors: [{itemData: [Motor, 1], price: 60}]
DaySO:
  Plain:
  Busy: {customizeDailyConsumption: true, dailyConsumptionSO: Suppers, pamphletSOList: [Sell]}
  Wearing: {customizeDailyConsumption: true, dailyConsumptionSO: Motors}
PamphletSO: {Sell: {pamphletType: Gov}}
MoneyObjectiveSO: {Bill: {titleLoc: Objective/Rent, duration: 1, targetMoney: 50}}
ShopItemSO:
  Motor: {like: BarrierMotor, price: 60, dayToUnlock: 2}
  Boots: {like: WorkBoots, price: 50, dayToUnlock: 1}
  Late: {like: ElectricFan, price: 1, dayToUnlock: 5, disableOnMobile: true}
  Cake: {like: BirthdayCake, price: 1, dayToUnlock: 3}
GenericDatabaseSO: {ShopItems: [Late, Cake, Motor, Boots]}
)");
    }

    void StartEvening(int day, float money) {
        StartHousehold(day, money, "- {template: ui/overlay}\n- {template: booth/summary}");
        RunSeconds(1);
    }
    static SummaryWindow& Window() { return Find<SummaryWindow>("SummaryWindow"); }
    static std::shared_ptr<SummaryData> Summarise(const char* day, const Visits& visits = {}, float catMoney = 0) {
        return Window().GetSummaryData(visits, Playthrough(), Playthrough().playerDataSO->GetDueDateObjectiveList(),
                                       Asset<DaySO>(day), catMoney);
    }
    void Open(const char* day, const std::shared_ptr<SummaryData>& summary) {
        Window().OpenWindow(Playthrough(), summary, Asset<DaySO>(day), Noting("closed"));
        RunFrames(2);
    }
    void Click(const Engine::Object& object) {
        Testing::Player::Click(object);
        RunFrames(2);
    }
    // Change is passed as a positive number and stored negative, because it leaves the cashier for
    // the driver. A negative wallet stands for money given away.
    static std::shared_ptr<PaymentData> Visit(float toll, float change = 0, float wallet = 0) {
        auto visit = std::make_shared<PaymentData>();
        visit->tollGainMoney = toll;
        visit->cashierDriverInOutMoney = -change;
        visit->walletDriverInOutMoney = wallet;
        return visit;
    }
    static std::string Total(const char* line) {
        return Find<Engine::Text>(std::string(line) + "/Sum/Value").GetText();
    }
    static std::vector<std::string> Goods() {
        std::vector<std::string> names;
        for (const auto* entry : Find("Shelves").GetComponentsInChildren<ShopEntry>()) {
            names.push_back(entry->GetItemSO()->Name());
        }
        return names;
    }
};

TEST_F(SummaryTest, EveryLineOfABusyDayIsShownAndTheyAddUp) {
    StartEvening(4, 110);
    const Visits visits{Visit(100, 20, 10), Visit(100, 0, -4), Visit(50)};
    // This amount must not reach the accounts: no line below contains the 99.
    visits[0]->walletCashierInOutMoney = 99;
    visits[1]->penaltyMoney = 8;
    visits[2]->giftMoney = 5;
    visits[2]->detainMoney = 20;
    Asset<Orvex::IntVariableSO>("GovernmentFlyerDailyVar").SetValue(4);
    Asset<Orvex::IntVariableSO>("ReportCountVar").SetValue(1);
    Asset<Orvex::BoolVariableSO>("IsJossRejectedVar").SetValue(true);
    Playthrough().UnlockGuide(&Asset<GuideSO>("DetainingGuide"), false);
    Playthrough().AddToInventory(Asset<ItemSO>("FoodTin"), 2, false);
    Asset<ObjectiveEventChannel>("TriggerObjectiveChannel").RaiseEvent(Asset<ObjectiveSO>("Bill"));

    const auto summary = Summarise("Busy", visits, /*catMoney=*/10);
    Open("Busy", summary);
    // The wage is 20% of tolls less change, 250 - 20 = 230, so 46. Gifts are 10 + 5, and rewards
    // are the 20 for detaining plus the cat's 10. With 12 for flyers, 15 for reports, and 4 and 8
    // taken off, the day comes to 106. The tin shows 100 of the 110, as the cat's 10 is already
    // listed under rewards.
    EXPECT_THAT(LinesUnder("Lines"),
                ElementsAre("In the tin Rb 100", "Mara's day Rb 106", "Wage: 20% of Rb 230 Rb 46",
                            "Flyers: 4 at Rb 3 Rb 12", "Reports: 1 at Rb 15 Rb 15", "Gifts and finds Rb 15",
                            "Rewards and extras Rb 30", "Given away − Rb 4", "Fines − Rb 8", "Joss's day Rb 15",
                            "Rent for Mrs Gault − Rb 50", "Food − × 2", "Coal − Rb 25"));
    // 100 + 106 + 15 - 50 - 25 = 146. Food is paid with the two tins in stock and so costs no
    // money. The net income of 46 is this total less the 100 in the tin.
    EXPECT_EQ(Total("TotalLine"), "146");
    EXPECT_EQ(summary->temporaryNetIncome, 46);

    // The next evening is a quiet one, on which more change went out than tolls came in.
    Window().CloseWindow();
    Playthrough().SetDay(5);
    Asset<Orvex::IntVariableSO>("GovernmentFlyerDailyVar").SetValue(0);
    Asset<Orvex::IntVariableSO>("ReportCountVar").SetValue(0);
    Open("Plain", Summarise("Plain", {Visit(25, 60)}));
    // Tolls less change are 25 - 60 = -35, and the wage is reckoned from 0 and not from a negative
    // sum. Lines for flyers, reports and fines vanish when they are zero, while the day and the
    // wage stay.
    EXPECT_THAT(LinesUnder("Lines"),
                ElementsAre("In the tin Rb 60", "Mara's day Rb 0", "Wage: 20% of Rb 0 Rb 0", "Joss's day Rb 15"));
}

TEST_F(SummaryTest, AResumedSummaryPaysTheCatsMoneyOnceAndRestoresTheCounts) {
    StartEvening(4, 110);
    auto& flyers = Asset<Orvex::IntVariableSO>("GovernmentFlyerDailyVar");
    flyers.SetValue(4);
    const auto saved = Summarise("Busy", {Visit(100)}, /*catMoney=*/10);
    const float total = saved->GetTotal();
    // The saved copy is spoiled after its total was noted. A false salary, a lost consumption and
    // a later purchase must all leave the resumed total as it was, so these are worked out afresh.
    saved->salary = 999;
    saved->dailyConsumption = nullptr;
    saved->Purchased(Asset<ShopItemSO>("Motor"), 1);
    flyers.SetValue(0);

    // Besides returning the summary, this call writes the saved flyer count back into the daily
    // variable, which was set to 0 to stand for a fresh start. The check below relies on that.
    EXPECT_EQ(Window().GetSummaryData(*saved, {}, Asset<DaySO>("Busy"))->GetTotal(), total);
    EXPECT_EQ(flyers.GetIntValue(), 4);
}

TEST_F(SummaryTest, ThePlayerCanTickOnlyWhatTheSavingsCoverAndLeavesThroughTheShop) {
    StartEvening(2, 70);
    const auto summary = Summarise("Plain");
    Open("Plain", summary);
    Click(Find("SummaryContinue"));
    ASSERT_THAT(Goods(), ElementsAre("Boots", "Motor"));
    // These references are used across several clicks, so ticking an item must not rebuild the
    // shelf entries.
    const Engine::Object &boots = Find("Shelves").Child(0), &motor = Find("Shelves").Child(1);

    // With nothing ticked the savings are 100. The Motor takes 60 and leaves 40, too little for
    // the Boots at 50, so that click changes nothing. Unticking the Motor restores 100, and the
    // Boots then leave 50.
    Click(motor);
    Click(boots);
    EXPECT_EQ(Total("SavingsLine"), "40");
    Click(motor);
    Click(boots);
    EXPECT_EQ(Total("SavingsLine"), "50");

    Click(Find("AccountsTab"));
    EXPECT_EQ(LinesUnder("Lines").back(), "Boots to get Joss picked − Rb 50");
    EXPECT_EQ(Total("TotalLine"), "50");
    // From the accounts the first press leads to the shop and the second leaves the window. The
    // callback follows once the closing has had time to run.
    Click(Find("SummaryContinue"));
    Click(Find("SummaryContinue"));
    RunSeconds(3);
    EXPECT_EQ(TakeNotes(), "closed");
}

TEST_F(SummaryTest, TheShelvesFollowTheDayTheDeviceAndTheConditions) {
    StartEvening(5, 0);
    auto& isCakeWanted = Asset<Orvex::BoolVariableSO>("IsCakeWantedVar");
    isCakeWanted.SetValue(true);
    Playthrough().AddToInventory(Asset<ItemSO>("Motor"), 1, false);
    Open("Plain", Summarise("Plain"));
    Window().OpenShopPanel();
    // Late unlocks on day 5 and is already for sale on that day. The Cake depends on its condition
    // variable, which is why clearing it below removes the Cake, while the mobile setting removes
    // Late.
    EXPECT_THAT(Goods(), ElementsAre("Boots", "Motor", "Cake", "Late"));
    EXPECT_EQ(LinesUnder("Shelves").at(1), "Faster barrier motor Rb 60 Have one");

    isCakeWanted.SetValue(false);
    Engine::Service<Engine::Screen>().SetMobile(true);
    // The shelves are filled when the panel opens, so it is opened again after the changes.
    Window().OpenShopPanel();
    EXPECT_THAT(Goods(), ElementsAre("Boots", "Motor"));
}

TEST_F(SummaryTest, TheShopDoesNotCountAsHeldWhatTonightsCostsTake) {
    StartEvening(5, 0);
    Playthrough().AddToInventory(Asset<ItemSO>("Motor"), 1, false);
    Open("Wearing", Summarise("Wearing"));
    Window().OpenShopPanel();
    // The Motors cost uses up one Motor tonight, so the single one in stock is not shown as held.
    EXPECT_EQ(LinesUnder("Shelves").at(1), "Faster barrier motor Rb 60");

    Window().CloseWindow();
    // Closing the window alone has not taken the first Motor. This makes two, one goes to
    // tonight's cost, and one is left for "Have one".
    Playthrough().AddToInventory(Asset<ItemSO>("Motor"), 1, false);
    Open("Wearing", Summarise("Wearing"));
    Window().OpenShopPanel();
    EXPECT_EQ(LinesUnder("Shelves").at(1), "Faster barrier motor Rb 60 Have one");
}

TEST_F(SummaryTest, AFlyerCounterAppearsOnceItsFlyersHaveBeenOnOffer) {
    StartHousehold(5, 0, R"(
- {template: booth/summary}
- {name: Ever, template: household/flyer-counters}
)");
    const auto refresh = [](const char* path) { Find<PamphletEntryContainer>(path).SetActivePamphletEntry(); };
    refresh("Ever");
    EXPECT_THAT(LinesUnder("Ever"), IsEmpty());

    Asset<Orvex::BoolVariableSO>("DemonstrantEntryActiveTodayVar").SetValue(true);
    // The counter has to be refreshed while the flyer is on offer; from then on it stays visible,
    // even after the variable goes back to false.
    refresh("Ever");
    Asset<Orvex::BoolVariableSO>("DemonstrantEntryActiveTodayVar").SetValue(false);
    Asset<Orvex::BoolVariableSO>("GovernmentEntryActiveTodayVar").SetValue(true);
    Playthrough().SetGovernmentFlyer(7);
    Playthrough().SetDemonstrantFlyer(5);
    Asset<Orvex::IntVariableSO>("GovernmentFlyerDailyVar").SetValue(2);
    refresh("Ever");
    refresh("LeftPage/FlyerCounters");
    // The lasting counters show the totals 7 and 5, since both flyers have been on offer at some
    // time. The page for the day shows just the government flyer, with the daily count of 2
    // instead of the total.
    EXPECT_THAT(LinesUnder("Ever/Tally/Counters"), ElementsAre("7", "5"));
    EXPECT_THAT(LinesUnder("FlyerCounters/Tally/Counters"), ElementsAre("2"));
}

}  // namespace
}  // namespace Kelmor
