/*
 * Checks small value types that content files can hold: ranges, pairs, arrays and a timer. Parse
 * reads a value from YAML as content would, so the tests cover the written forms together with the
 * behaviour.
 */
#include <fmt/format.h>

#include <set>

#include "engine/reflect/Type.h"
#include "orvex/utility/value/Pair.h"
#include "orvex/utility/value/Range.h"
#include "orvex/utility/value/Timer.h"
#include "orvex/utility/value/ValueArray.h"
#include "support/TraceTest.h"

namespace Orvex {
namespace {

using ValueTypeTest = Testing::TraceTest;

template <class T>
T Parse(std::string_view yaml) {
    T value;
    Engine::Reader().Read(value, Engine::ParseYaml(yaml, "test"));
    return value;
}

TEST_F(ValueTypeTest, AWholeRangeDrawsItsUpperBoundOnlyWhenInclusive) {
    const std::pair<const char*, std::set<int>> cases[] = {
        {"[1, 4]", {1, 2, 3}},
        {"[3, 3]", {3}},
        {"{lower: 1, upper: 3, inclusive: true}", {1, 2, 3}},
        {"{lower: 3, upper: 1, inclusive: true}", {1, 2, 3}},
        {"{lower: 2147483646, upper: 2147483647, inclusive: true}", {2147483646, 2147483647}},
    };
    for (const auto& [yaml, expected] : cases) {
        const auto range = Parse<IntRange>(yaml);
        std::set<int> drawn;
        for (int i = 0; i < 100; ++i) drawn.insert(range.GetRandomInt());
        EXPECT_EQ(drawn, expected) << yaml;
    }
}

TEST_F(ValueTypeTest, AnInclusiveRealRangeReachesOneHigher) {
    FloatRange range(2, 2);
    EXPECT_EQ(range.GetRandomFloat(), 2);
    range.inclusive = true;
    // For real numbers inclusive moves the upper bound up by one, so 2 to 2 becomes 2 to 3.
    EXPECT_THAT(range.GetRandomFloat(), testing::AllOf(testing::Gt(2), testing::Le(3)));
}

TEST_F(ValueTypeTest, DeviationIsMeasuredFromHalfTheWidth) {
    // The half width acts as a whole number, 5 here: (1 - 5) / 5 = -0.8, where 4.5 would give
    // about -0.78. Below it is 2: (3 - 2) / 2 = 0.5.
    EXPECT_FLOAT_EQ(IntRange(1, 10).GetRelativeDeviation(1), -0.8f);
    EXPECT_FLOAT_EQ(IntRange(1, 5).GetRelativeDeviation(3), 0.5f);
}

TEST_F(ValueTypeTest, PairsAreWrittenAsLists) {
    const auto [first, second, row] = Parse<Pair<int, std::string, IntArray>>("[1, eel, [4, 5]]");
    EXPECT_EQ(fmt::format("{} {} {}", first, second, row.Length()), "1 eel 2");
    // A map may leave keys out, but a list that is too short is an error.
    EXPECT_EQ((Parse<Pair<int, int, int, bool>>("{key3: 7}").key3), 7);
    EXPECT_THROW((Parse<Pair<int, int>>("[1]")), Engine::ContentError);
}

TEST_F(ValueTypeTest, ATimerReportsEachStepFinishesOnceAndIsNotRestartedByItsFinish) {
    Timer timer(1.5f);
    timer.Start([](float time) { Note(fmt::to_string(time)); },
                [&timer] {
                    // A Start from inside the finish callback must be ignored, so the five updates
                    // that are left after the third add no note.
                    timer.Start({}, Noting("again"));
                    Note("finish");
                });
    for (int step = 0; step < 8; ++step) timer.Update(0.5f);
    EXPECT_EQ(TakeNotes(), "0.5 1 1.5 finish");

    timer.Start([&timer](float) { timer.Stop(); }, Noting("finish"));
    // This one update passes the whole duration, yet a Stop in the step callback must still hold
    // back the finish.
    timer.Update(9);
    EXPECT_EQ(TakeNotes(), "");
}

}  // namespace
}  // namespace Orvex
