/*
 * Sets a day time in seconds and reads what the clock shows in each format and blink mode.
 */
#include "engine/text/Text.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

class MonitorClockTest : public Testing::GameTest {
protected:
    void LoadClock(const std::string& fields) {
        // The fields go straight into the braces of the component, so they must be written as YAML
        // pairs.
        LoadScene(
            "- {template: booth/variables}\n"
            "- {name: Clock, Text: {}, MonitorClock: {currentDayTimeSO: CurrentDayTimeVar, timeText: ., " +
            fields + "}}");
    }
    static std::string Shown() { return Find<Engine::Text>("Clock").GetText(); }
};

TEST_F(MonitorClockTest, ShowsTheTimeInEachFormat) {
    // Times are cut off, not rounded: 29159.9 is 8 h 5 min 59.9 s and shows 08:05. Past midnight
    // the hours wrap, so 90000, or 25 h, shows 01 AM. When blinking by minutes, the colon is there
    // at 08:06 and gone at 08:05.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"clockFormat: Military", 29159.9f, "08:05"},
        {"clockFormat: Standard", 0, "12 AM"},
        {"clockFormat: Standard", 43200, "12 PM"},
        {"clockFormat: Standard", 46800, "01 PM"},
        {"clockFormat: Standard", 90000, "01 AM"},
        {"clockFormat: MilitaryNoMinute", 29100, "08:xx"},
        {"clockFormat: MilitaryEveryTenMinute", 31140, "08:30"},
        {"blinkInternalType: PerInGameMinute", 29100, "08 05"},
        {"blinkInternalType: PerInGameMinute", 29160, "08:06"},
    };
    for (const auto& [fields, seconds, expected] : cases) {
        Restart();
        LoadClock(fields);
        Asset<Orvex::FloatVariableSO>("CurrentDayTimeVar").SetValue(seconds);
        RunFrames();
        EXPECT_EQ(Shown(), expected) << fields;
    }
}

TEST_F(MonitorClockTest, ACustomBlinkGoesByItsOwnInterval) {
    LoadClock("blinkInternalType: Custom");
    // Half a second in puts each reading in the middle of an interval, at 0.5, 1.5 and 2.5
    // seconds, clear of the moments when the colon changes.
    RunSeconds(0.5f);
    for (const char* expected : {"00:00", "00 00", "00:00"}) {
        EXPECT_EQ(Shown(), expected);
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace Kelmor
