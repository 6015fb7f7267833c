/*
 * Finds the next car by falling through three sources: the day's list, a random extra car, then
 * the closing car. The list index only moves forward and the closing flag is not reset, so one
 * schedule serves one shift. It needs a day before the first call.
 */
#include "kelmor/gameplay/loop/ActivitySchedule.h"

#include <algorithm>

#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/visit/ActivityRandomPoolSO.h"
#include "kelmor/gameplay/visit/ActivitySO.h"

namespace Kelmor {

const ActivitySO* ActivitySchedule::GetPlayableActivity(bool isTimeUp) {
    if (atEndDayActivity) return nullptr;
    if (const ActivitySO* listed = TakeListedActivity(isTimeUp)) return listed;
    if (const ActivitySO* extra = isTimeUp ? nullptr : DrawExtraActivity()) return extra;
    return TakeEndDayActivity();
}

const ActivitySO* ActivitySchedule::TakeListedActivity(bool isTimeUp) {
    while (currentActivityIndex < day->GetActivityCount()) {
        // The index moves on even for a car that is passed over, so that car is not tried again
        // later in the shift.
        const ActivitySO* activity = day->GetActivity(currentActivityIndex++);
        if ((!isTimeUp || activity->isStoryRelated) && activity->CanPlayActivity()) return activity;
    }
    return nullptr;
}

const ActivitySO* ActivitySchedule::DrawExtraActivity() const {
    if (!day->HaveExtraActivity()) return nullptr;

    const auto pool = day->extraActivity->GetRuntimePool();
    for (size_t draws = 0; draws < pool.size(); ++draws) {
        const ActivitySO* activity = day->GetExtraActivity();
        if (activity->CanPlayActivity()) return activity;
    }
    // So many draws can still miss an entry, and bad luck must not end the shift.
    const auto missed = std::ranges::find_if(pool, [](const auto& activity) { return activity->CanPlayActivity(); });
    return missed == pool.end() ? nullptr : missed->Get();
}

const ActivitySO* ActivitySchedule::TakeEndDayActivity() {
    // Set before the car is checked, so the next call ends the shift even where this car is absent
    // or cannot play.
    atEndDayActivity = true;
    const ActivitySO* activity = day->endDayActivity.Get();
    return activity && activity->CanPlayActivity() ? activity : nullptr;
}

}  // namespace Kelmor
