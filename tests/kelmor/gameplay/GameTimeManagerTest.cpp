/*
 * Checks how GameTimeManager moves the clock through a working day, pauses it and announces the
 * time limit. The fixture wires a clock to channels and variables, and the tests announce days on
 * those channels, run game time and read the hour back. DayPrepare sets the clock to the first
 * hour and holds it there, and DayStart lets it run, so Start raises them in that order.
 */
#include "kelmor/gameplay/GameTimeManager.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "support/TraceTest.h"

namespace Kelmor {
namespace {

class GameTimeManagerTest : public Testing::TraceTest {
protected:
    GameTimeManagerTest() {
        // The limit is in minutes: 0.1 is six seconds for the six hours from 7:30 to 13:30, hence
        // an hour a second.
        AddAssets(R"(
DaySO:
  HourASecond: {overrideTimeLimit: true, timeLimit: 0.1, overrideWorkTime: true, workTime: [7, 30, 13, 30]}
  Backwards: {like: HourASecond, workTime: [12, 0, 6, 0]}
  NoTime: {like: HourASecond, timeLimit: 0}
)");
        LoadScene(R"(
- {template: booth/variables}
- name: Clock
  GameTimeManager:
    currentDayTimeSO: CurrentDayTimeVar
    timeLimitReachedVariableSO: TimeLimitReachedVar
    onDayPrepareChannel: DayPrepareChannel
    onDayStartChannel: DayStartChannel
    onContinueFromSummaryChannel: ContinueFromSummaryChannel
    onReachDayTimeLimitChannel: ReachDayTimeLimitChannel
    onTimePauseChannel: TimePauseChannel
    onTimeContinueChannel: TimeContinueChannel
)");
        Asset<Orvex::BaseEventChannelSO>("ReachDayTimeLimitChannel").RegisterListener(Noting("limit"));
        Asset<Orvex::BaseEventChannelSO>("TimePauseChannel").RegisterListener(Noting("pause"));
    }

    static void Announce(const char* channel, const char* day) {
        Asset<DayEventChannelSO>(channel).RaiseEvent(&Asset<DaySO>(day));
    }
    static void Start(const char* day) {
        Announce("DayPrepareChannel", day);
        Announce("DayStartChannel", day);
    }
    // The variable holds seconds since midnight, so 7:30 is 27000 and reads as 7.5.
    static double Hour() { return Asset<Orvex::FloatVariableSO>("CurrentDayTimeVar").GetNumberValue() / 3600; }
    static bool IsTimeUp() { return Asset<Orvex::BoolVariableSO>("TimeLimitReachedVar").GetBoolValue(); }
    static GameTimeManager& Clock() { return Find<GameTimeManager>("Clock"); }
};

TEST_F(GameTimeManagerTest, RunsThroughTheWorkingHoursAndAnnouncesTheLimitOnce) {
    Start("HourASecond");
    RunSeconds(2);
    EXPECT_NEAR(Hour(), 9.5, 0.02);
    Clock().PauseTime();
    RunSeconds(9);
    EXPECT_NEAR(Hour(), 9.5, 0.02);
    EXPECT_FALSE(IsTimeUp());

    Clock().ContinueTime();
    // Four seconds reach 13:30 and the other five must not move the clock further.
    RunSeconds(9);
    Clock().PauseTime();
    EXPECT_DOUBLE_EQ(Hour(), 13.5);
    EXPECT_TRUE(IsTimeUp());
    // The second PauseTime came after the limit and leaves no note, so one pause is expected, not
    // two.
    EXPECT_EQ(TakeNotes(), "pause limit");

    Start("Backwards");
    RunSeconds(1);
    // Hours given backwards still span six, so a second is an hour. Wrapping past midnight would
    // make it 18 hours, and 15 here.
    EXPECT_NEAR(Hour(), 13, 0.02);
    EXPECT_FALSE(IsTimeUp());
}

TEST_F(GameTimeManagerTest, AMorningStandsStillAndThenRunsWhateverStateYesterdayEndedIn) {
    for (const bool wasPaused : {false, true}) {
        Start("HourASecond");
        if (wasPaused) Clock().PauseTime();
        // In the first round the clock is still running, so preparing the day has to stop it as
        // well as set it back.
        Announce("DayPrepareChannel", "HourASecond");
        RunSeconds(1);
        EXPECT_DOUBLE_EQ(Hour(), 7.5);

        Announce("DayStartChannel", "HourASecond");
        RunSeconds(1);
        EXPECT_NEAR(Hour(), 8.5, 0.02);
    }
}

TEST_F(GameTimeManagerTest, ADayWithoutTimeEndsAtItsFirstHourAndASavedSummaryAtItsLast) {
    Start("NoTime");
    RunFrames();
    EXPECT_DOUBLE_EQ(Hour(), 7.5);
    EXPECT_EQ(TakeNotes(), "limit");

    Announce("ContinueFromSummaryChannel", "HourASecond");
    RunFrames(2);
    EXPECT_DOUBLE_EQ(Hour(), 13.5);
    // The clock jumps to the closing hour without announcing the limit again.
    EXPECT_EQ(TakeNotes(), "");
}

}  // namespace
}  // namespace Kelmor
