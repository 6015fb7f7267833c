#pragma once

namespace Kelmor {

class ActivitySO;
class DaySO;

/// Which car comes next: the day's list in order, then extra cars while time remains, then the end-of-day car. Once
/// the time is up, only the story's cars are left of the list. A car whose conditions fail is passed over.
class ActivitySchedule {
public:
    ActivitySchedule() = default;
    explicit ActivitySchedule(const DaySO& day) : day(&day) {}

    /// Takes the next car off the schedule. None means that the shift is over.
    const ActivitySO* GetPlayableActivity(bool isTimeUp);

private:
    const ActivitySO* TakeListedActivity(bool isTimeUp);
    const ActivitySO* DrawExtraActivity() const;
    const ActivitySO* TakeEndDayActivity();

    const DaySO* day = nullptr;
    int currentActivityIndex = 0;
    bool atEndDayActivity = false;
};

}  // namespace Kelmor
