#include <fmt/format.h>

#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/loop/ActivitySchedule.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

class ActivityScheduleTest : public Testing::GameTest {
protected:
    ActivityScheduleTest() {
        AddAssets(R"(
BoolVariableSO: {NeverVar: false}
ActivitySO:
  A:
  B:
  Story: {isStoryRelated: true}
  Extra:
  Last:
  Barred: {isStoryRelated: true, conditions: [NeverVar]}
ActivityRandomPoolSO:
  Extras: [Extra]
  MostlyBarred: [Barred, Barred, Extra]
  AllBarred: [Barred]
  Nobody: []
)");
    }

    /// The cars of a day whose time runs out once so many have been served.
    static std::string Serve(const DaySO& day, int carsInTime) {
        ActivitySchedule schedule(day);
        std::string served;
        for (int count = 0; count < 100; ++count) {
            const ActivitySO* activity = schedule.GetPlayableActivity(count >= carsInTime);
            if (!activity) break;
            served += (served.empty() ? "" : " ") + activity->Name();
        }
        return served;
    }
};

TEST_F(ActivityScheduleTest, ServesTheListThenExtrasThenTheLastCar) {
    const struct {
        const char* day;
        int carsInTime;
        const char* served;
    } CASES[] = {
        {"activities: [A, B], extraActivity: Extras, endDayActivity: Last", 4, "A B Extra Extra Last"},
        {"activities: [A, Barred, B], endDayActivity: Last", 9, "A B Last"},
        {"activities: [A, B, Story, B], extraActivity: Extras, endDayActivity: Last", 1, "A Story Last"},
        // A last entry that cannot play brings no extra car from a missing pool, nor after the time is up.
        {"activities: [A, Barred]", 9, "A"},
        {"activities: [A, Barred], extraActivity: Extras", 1, "A"},
        // What cannot play ends the day and does not hang it, but bad draws do not.
        {"activities: [A], endDayActivity: Barred", 9, "A"},
        {"extraActivity: AllBarred, endDayActivity: Last", 9, "Last"},
        {"extraActivity: Nobody", 9, ""},
        {"extraActivity: MostlyBarred", 9, "Extra Extra Extra Extra Extra Extra Extra Extra Extra"},
    };
    for (int i = 0; const auto& test : CASES) AddAssets(fmt::format("DaySO: {{Case{}: {{{}}}}}", i++, test.day));

    for (int i = 0; const auto& test : CASES) {
        EXPECT_EQ(Serve(Asset<DaySO>(fmt::format("Case{}", i++)), test.carsInTime), test.served) << test.day;
    }
}

}  // namespace
}  // namespace Kelmor
