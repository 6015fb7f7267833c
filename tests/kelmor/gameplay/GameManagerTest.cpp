/*
 * Plays whole days in the booth and checks the order of events, the money, and what saving,
 * loading and pausing do to them. The fixture's days and activities write short notes when they
 * start, finish or reach a step, and NoteRaises adds the names of raised channels, so most tests
 * compare one trace string that TakeNotes returns and empties. A shift runs from the morning
 * window through a car's visit to the summary, and closing the summary leads to the next morning.
 * Playthrough and Game give access to the state that the tests set up and read.
 */
#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/start_day/StartDayWindow.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"
#include "kelmor/gameplay/summary/SummaryData.h"
#include "kelmor/gameplay/summary/SummaryWindow.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/guide/GuideWindow.h"
#include "kelmor/inventory/InventoryData.h"
#include "kelmor/inventory/ItemSO.h"
#include "kelmor/objective/ObjectiveData.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/channel/StringEventChannelSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "orvex/utility/variable/VariableDatabaseSO.h"
#include "support/Allocations.h"
#include "support/BoothTest.h"

namespace Kelmor {
namespace {

class GameManagerTest : public Testing::BoothTest {
protected:
    GameManagerTest() {
        // Barred depends on IsEndStoryVar and comes first on day One, so Silent is the visit that
        // gets played. On day Four the flyers differ in reward, which lets the money gained tell
        // which one was picked.
        AddAssets(R"(
DayDatabaseSO: {StoryDays: [One, Two, Three, Four, Five]}
DaySO:
  One: {activities: [Barred, Silent], triggerObjective: Bill, onDayStart: [Trace.Note: start1], onDayFinish: [Trace.Note: finish1]}
  Two: {unlockCitizenDocument: true, unlockGuide: true, newUnlockedGuides: [TollsGuide, PlatesGuide], onDayStart: [Trace.Note: start2]}
  Three: {onDayStart: [Trace.Note: start3]}
  Four: {pamphletSOList: [Official, Withheld, Paying, Later]}
  Five:
PamphletSO:
  Official: {pamphletType: Gov, customReward: true, rewardSettings: {moneyReward: 1}}
  Withheld: {pamphletType: Demo, customReward: true, rewardSettings: {moneyReward: 2}, extraConditions: [IsEndStoryVar]}
  Paying: {pamphletType: All, customReward: true, rewardSettings: {moneyReward: 7, items: [[Loaf, 2]]}}
  Later: {pamphletType: Demo, customReward: true, rewardSettings: {moneyReward: 50}}
ActivitySO:
  Silent: {customDriverStatus: true, driverStatusSO: OdoStatus, activityEventList: [Reached, Detained]}
  Barred: {like: Silent, conditions: [IsEndStoryVar]}
ActivityEventSO:
  Reached: {trigger: OnReach, type: InvokeEvent, eventToInvoke: [Trace.Note: reached]}
  Detained: {like: Reached, trigger: OnDetain, eventToInvoke: [Trace.Note: detained]}
MoneyObjectiveSO: {Bill: {duration: 2, targetMoney: 100}}
GenericDatabaseSO: {AllObjectives: {objectAssetList: [Bill]}, AllItems: {objectAssetList: [Loaf]}}
DailyConsumptionSO: {HouseholdCosts: [{itemData: [Loaf, 1], price: 20}]}
ShopItemSO: {Loaf: {like: Groceries, price: 5}}
)");
    }

    static PlayerData& Record() { return Playthrough().playerDataSO->GetPlayerData(); }
    static bool IsSummaryOpen() { return Find<SummaryWindow>("SummaryWindow").IsOpened(); }

    void PlayFirstShift() {
        CloseMorningWindow();
        WaitForDriver();
        DismissCar();
    }
    // Callers may restart and load right after this, so two more seconds pass once the window is
    // open to let the save be made.
    void WaitForSavedSummary() {
        RunUntil(IsSummaryOpen, "the summary");
        RunSeconds(2);
    }
    /// As an ending does, the next time that the day-end channel asks for one.
    static void HoldAtNextDayEnd() {
        // The listener stays registered, so it carries its own flag: exchange returns false on the
        // first raise, which pauses the game, and true on later ones, which leave it alone.
        Asset<Orvex::BaseEventChannelSO>("DayEndChannel").RegisterListener([isSpent = false]() mutable {
            if (!std::exchange(isSpent, true)) Game().isGameStatePaused = true;
        });
    }
    /// What a save must keep: the money, the flyers, what is held, the bills and the saved variables.
    static std::string Morning() {
        std::string state = fmt::format("day {} Rb {} flyers {}/{}", Playthrough().Day(), Playthrough().Money(),
                                        Playthrough().GovernmentFlyer(), Playthrough().DemonstrantFlyer());
        for (const auto& held : *Record().inventoryDataList) {
            state += fmt::format(" | {} x{}", held->GetItemSO<ItemSO>()->Name(), held->Amount());
        }
        // The days left are part of the text, so a bill counted down twice, or not at all, makes
        // two mornings differ.
        for (const auto& objective : Record().activeObjectiveList) {
            state += fmt::format(" | {} {} days", objective->GetObjectiveSO()->Name(), objective->Duration());
        }
        for (const auto& variable : Asset<Orvex::VariableDatabaseSO>("SavedVariables").VariableList()) {
            state += fmt::format(" | {}={}", variable->Name(), variable->GetValue().ToText());
        }
        return state;
    }
    // Lifts the pause that HoldAtNextDayEnd set and then asks for the rest of the evening. The
    // flag is cleared first, so that ContinueFinishDay does not meet a game still marked as
    // paused.
    static void LetTheDayGoOn() {
        Game().isGameStatePaused = false;
        Game().ContinueFinishDay();
    }
};

TEST_F(GameManagerTest, ADayRunsFromMorningToMorningAndItsMoneyIsBookedOnce) {
    StartNewGame();
    NoteRaises({"DayPrepare", "DayStart", "StartActivity", "FinishActivity", "DayPrepareFinish",
                "MonologueEndDayFinish", "DayEnd", "DayFinish", "SaveWithIndicator", "Save"});
    Playthrough().SetMoney(50);
    CloseMorningWindow();
    WaitForDriver();
    Asset<Orvex::IntEventChannelSO>("TakeCatMoneyChannel").RaiseEvent(10);
    DismissCar();
    WaitForSavedSummary();

    // The loaf is bought too late to be tonight's supper.
    const std::shared_ptr<SummaryData> summary = Record().summaryData;
    summary->Purchased(Asset<ShopItemSO>("Loaf"), 1);
    // From the 50 set above, the 10 raised during the visit and the summary's own earning and
    // penalty are booked. The household pays 20 for a supper it did not have in stock, and the
    // late loaf costs 5. The sum is taken before the summary closes, while this day's figures are
    // at hand.
    const float expected = 50 + 10 + summary->jossEarning - summary->penalty - 20 - 5;
    CloseSummary();
    RunUntil([] { return Find<StartDayWindow>("StartDayWindow").IsOpened(); }, "the next morning");

    // The trace ends at DayPrepare because the second morning's window is still open, and DayStart
    // waits for it to close.
    EXPECT_EQ(TakeNotes(),
              "start1 DayPrepare DayStart StartActivity reached FinishActivity DayPrepareFinish MonologueEndDayFinish "
              "SaveWithIndicator DayEnd finish1 DayFinish Save start2 DayPrepare");
    EXPECT_EQ(Playthrough().Money(), expected);
    EXPECT_EQ(Playthrough().GetItemAmount(Asset<ShopItemSO>("Loaf")), 1);
    EXPECT_TRUE(Game().GetPaymentRecords().empty());
}

TEST_F(GameManagerTest, ALateStartCatchesUpOnEveryEarlierDayAndALoadOnAllButYesterday) {
    StartNewGame(3);
    // Day Two has no finish event, so nothing stands between its start and day Three. Day Three's
    // own start must not be among the days caught up on.
    EXPECT_EQ(TakeNotes(), "start1 finish1 start2");
    EXPECT_TRUE(Playthrough().HasUnlockCitizenDocument());
    EXPECT_TRUE(Playthrough().IsGuideUnlocked(&Asset<GuideSO>("PlatesGuide")));
    // The bill fell due on the way, and was paid for the player.
    EXPECT_TRUE(Record().activeObjectiveList.empty());
    EXPECT_EQ(Playthrough().Money(), GameConfigurationSO::ActiveConfiguration().startMoney);

    // Day Three lists no activities, so there is no driver to wait for or dismiss before the
    // summary.
    CloseMorningWindow();
    WaitForSavedSummary();
    Restart();
    // Drops what the played day and the restart have noted, so that the next trace holds only what
    // loading repeats. The missing start2 is the point: yesterday's events are not run again.
    TakeNotes();
    LoadLatestGame();
    EXPECT_EQ(TakeNotes(), "start1 finish1");
}

TEST_F(GameManagerTest, QuittingAtEitherCheckpointLeadsToTheSameMorningAsPlayingOn) {
    // Leaves something in each part of the state that Morning reports: two loaves of which one
    // gets eaten, money, government flyers and a running bill. The gift has to be set between the
    // driver's arrival and the dismissal, while the car's payment data is current.
    const auto playFirstDayToItsSummary = [this] {
        StartNewGame();
        Playthrough().AddToInventory(Asset<ShopItemSO>("Loaf"), 2, /*invokeNotifyEvent=*/false);
        CloseMorningWindow();
        WaitForDriver();
        Asset<Orvex::IntEventChannelSO>("TakeCatMoneyChannel").RaiseEvent(10);
        Asset<Orvex::IntVariableSO>("GovernmentFlyerDailyVar").SetValue(2);
        Game().GetCurrentPaymentData()->giftMoney = 7;
        DismissCar();
        WaitForSavedSummary();
    };
    const auto reachNextMorning = [this] {
        RunUntil([] { return Find<StartDayWindow>("StartDayWindow").IsOpened(); }, "the next morning");
        return Morning();
    };

    playFirstDayToItsSummary();
    Restart();
    LoadLatestGame();
    CloseSummary();
    const std::string quitAtSummary = reachNextMorning();
    // This goes on from the game that was already loaded once, so the second result has passed
    // through both checkpoints.
    RunSeconds(2);
    Restart();
    LoadLatestGame();
    const std::string quitInMorning = reachNextMorning();

    // Played again from the start, which the fixed seed repeats, and without quitting.
    Restart();
    playFirstDayToItsSummary();
    CloseSummary();
    const std::string playedOn = reachNextMorning();
    // Guards the comparisons below, which would also hold if all three runs had skipped supper
    // alike.
    EXPECT_NE(playedOn.find("Loaf x1"), std::string::npos) << playedOn << ": one loaf was supper";
    EXPECT_EQ(quitAtSummary, playedOn);
    EXPECT_EQ(quitInMorning, playedOn);
}

TEST_F(GameManagerTest, AnEndingFoundOnLoadingHoldsTheSummaryUntilItIsOver) {
    StartNewGame();
    PlayFirstShift();
    WaitForSavedSummary();

    Restart();
    // Loading a saved summary raises the day end again, so the listener has to be in place before
    // the load.
    HoldAtNextDayEnd();
    LoadLatestGame();
    RunSeconds(5);
    EXPECT_EQ(Game().GetCurrentDay(), &Asset<DaySO>("One"));
    EXPECT_FALSE(IsSummaryOpen());

    LetTheDayGoOn();
    // No frame runs after the day is let go on, so the summary has to open within that call.
    EXPECT_TRUE(IsSummaryOpen());
}

TEST_F(GameManagerTest, TheEveningGoesOnOnceWhenBothAnEndingAndTheLoadingPauseSaySo) {
    StartNewGame();
    PlayFirstShift();
    HoldAtNextDayEnd();
    CloseSummary();
    RunUntil([] { return Game().isGameStatePaused; }, "the ending");
    TakeNotes();

    LetTheDayGoOn();
    // Long enough for a second continuation to show itself as another finish1 or start2 in the
    // trace.
    RunSeconds(15);
    EXPECT_EQ(TakeNotes(), "finish1 start2");
}

TEST_F(GameManagerTest, AnOutcomeChosenWhileTheCarRollsUpWaitsForItsDriver) {
    StartNewGame();
    CloseMorningWindow();
    RunUntil([] { return Game().GetCurrentPaymentData() != nullptr; }, "a car");
    NoteRaises({"PaymentReject", "Detain"});
    Raise("TransceiverDetainChannel");

    RunUntil([] { return !Game().GetPaymentRecords().empty(); }, "the car to be taken away");
    // The choice is made before the driver is there, so detained and PaymentReject come first.
    // Detain follows only after reached, which marks the arrival.
    EXPECT_EQ(TakeNotes(), "start1 detained PaymentReject reached Detain");
    EXPECT_EQ(Game().GetPaymentRecords()[0]->detainMoney, 0) << "no memo asked for it";
}

TEST_F(GameManagerTest, GuidesLeftOpenOvernightStillLetTheDayStart) {
    StartNewGame();
    PlayFirstShift();
    Raise("ToggleGuideChannel");
    CloseSummary();
    CloseMorningWindow();
    NoteRaises({"DayStart"});
    RunSeconds(3);
    // A DayStart raised too early would be thrown away here and then be missing from the last
    // check, so the test still fails in that case.
    TakeNotes();

    Raise("ToggleGuideChannel");
    RunSeconds(2);
    // Closing the first guide is not enough, since the offense guide is open as well. The day
    // starts once both are shut.
    EXPECT_EQ(TakeNotes(), "");
    Raise("ToggleOffenseGuideChannel");
    RunSeconds(2);
    EXPECT_EQ(TakeNotes(), "DayStart");
}

TEST_F(GameManagerTest, NeitherAnArrivalNorTheGuideNorANoticeNorTheSummaryReadsAPageInSight) {
    auto& renderer = Engine::Service<Engine::Renderer>();
    renderer.Draw();  // The graphics device comes with the first picture.
    StartNewGame();
    CloseMorningWindow();
    // What was sent ahead has had the time to arrive that a player's frames give it, as a fade back waits for it.
    int decoded = 0, awaited = 0;
    // Sets the baseline for the checks that follow. It waits for the pictures under way first, so
    // that their decoding is not charged to a later moment.
    const auto sentAhead = [&] {
        renderer.AwaitPictures();
        decoded = renderer.DecodedPictures();
        awaited = renderer.AwaitedPictures();
    };
    // Draws once before comparing, because a page not yet decoded is needed only when it is drawn.
    // Both counts must stand still: a picture may be neither decoded late nor waited for.
    const auto expectNothingRead = [&](const char* moment) {
        renderer.Draw();
        EXPECT_EQ(renderer.DecodedPictures(), decoded) << moment;
        EXPECT_EQ(renderer.AwaitedPictures(), awaited) << moment;
    };
    RunUntil([] { return Game().GetCurrentPaymentData() != nullptr; }, "the shift");
    sentAhead();
    WaitForDriver();
    expectNothingRead("an arrival");

    Raise("ToggleGuideChannel");
    RunSeconds(1);
    expectNothingRead("the guide");
    Raise("ToggleGuideChannel");
    Asset<Orvex::StringEventChannelSO>("NotificationChannel").RaiseEvent("Fines");
    RunSeconds(1);
    expectNothingRead("a notice");
    RunSeconds(1);

    // From the shift's end, through the evening's monologue, to the summary: nothing is read as the shift ends either,
    // since its pages were sent in the morning.
    const auto expectNothingReadYet = [&] {
        EXPECT_EQ(renderer.DecodedPictures(), decoded) << "the shift's end";
        EXPECT_EQ(renderer.AwaitedPictures(), awaited) << "the shift's end";
    };
    Asset<Orvex::BaseEventChannelSO>("DayPrepareFinishChannel").RegisterListener(expectNothingReadYet);
    DismissCar();
    RunUntil(IsSummaryOpen, "the summary");
    expectNothingRead("the summary");

    // The second morning opens the guide at its new pages, once the paper is put away.
    CloseSummary();
    auto& morning = Find<StartDayWindow>("StartDayWindow");
    RunUntil([&] { return morning.IsOpened(); }, "the second morning");
    // The new morning sends its own pages, so the baseline kept since the first shift has to be
    // taken afresh.
    sentAhead();
    CloseMorningWindow();
    RunUntil([] { return Find<GuideWindow>("RuleBook").IsOpened(); }, "the new pages of the guide");
    RunSeconds(1);
    expectNothingRead("the second morning's guide");
}

TEST_F(GameManagerTest, WithoutACarThereIsNothingToFindOrConfiscate) {
    StartNewGame();
    EXPECT_EQ(Game().GetCurrentCarType(), nullptr);
    // Nothing has arrived to search and day One has no flyers, so neither this nor the reward
    // below may change the money.
    Raise("ConfiscateTrunkItemChannel");
    Playthrough().playerDataSO->GainDemonstrantPamphletReward();
    EXPECT_EQ(Playthrough().Money(), GameConfigurationSO::ActiveConfiguration().startMoney);
}

// The clock writes the time on every frame, and everything in the booth that listens hears it.
TEST_F(GameManagerTest, TheClockTicksWithoutAllocating) {
    StartNewGame();
    CloseMorningWindow();
    WaitForDriver();
    // Looked up before the counting starts, so that only the write and its listeners are measured.
    auto& time = Asset<Orvex::FloatVariableSO>("CurrentDayTimeVar");
    EXPECT_EQ(Testing::CountAllocations([&time] { time.SetRuntimeValue(36'001.5f); }), 0);
    EXPECT_EQ(time.GetFloatValue(), 36'001.5f);
}

TEST_F(GameManagerTest, APaymentResponderReactsOnlyToTheRightCar) {
    // Each entry adds a condition to the same channel, so one raise shows which of them hold. The
    // scene is loaded before the game starts, because the responder waits for the manager's
    // initialize channel.
    LoadScene(R"(
- name: Watch
  PaymentEventChannelResponse:
    initializeChannel: GameManagerInitializeChannel
    eventResponder:
      - {eventChannelSO: TimePauseChannel, onRespondEvent: [Trace.Note: anyone]}
      - {eventChannelSO: TimePauseChannel, checkingRules: [PassengerNoteRule], onRespondEvent: [Trace.Note: alone]}
      - {eventChannelSO: TimePauseChannel, checkingRules: [PassengerNoteRule, ContrabandNoteRule], onRespondEvent: [Trace.Note: smuggler]}
      - {eventChannelSO: TimePauseChannel, variableExtraConditions: [IsEndStoryVar], onRespondEvent: [Trace.Note: late]}
)");
    StartNewGame();
    // No car is there yet, so even the entry without rules must stay silent. Only the second raise
    // may add anyone and alone.
    Raise("TimePauseChannel");
    CloseMorningWindow();
    WaitForDriver();
    Raise("TimePauseChannel");
    EXPECT_EQ(TakeNotes(), "start1 reached anyone alone");
}

TEST_F(GameManagerTest, TheDemonstratorsPayWhatTodaysFirstFlyerThatCanGoOutEarns) {
    StartNewGame(4);
    const float money = Playthrough().Money();
    Playthrough().playerDataSO->GainDemonstrantPamphletReward();
    // Official is for the government and Withheld fails its condition, so Paying is the first that
    // counts: 7 and two loaves. Later's 50 is not added on top.
    EXPECT_EQ(Playthrough().Money(), money + 7);
    EXPECT_EQ(Playthrough().GetItemAmount(Asset<ShopItemSO>("Loaf")), 2);
}

}  // namespace
}  // namespace Kelmor
