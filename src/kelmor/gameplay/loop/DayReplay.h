#pragma once

#include <vector>

namespace Kelmor {

class DayDatabaseSO;
class DaySO;
class ObjectiveEventChannel;
class PlayerDataManager;

/// Catches a game up on days that it does not play: those before a chosen start day, or those of a loaded save. Their
/// wired events are kept for later, when the scene is ready for them.
class DayReplay {
public:
    DayReplay(const DayDatabaseSO& days, PlayerDataManager& player) : days(days), player(player) {}

    /// For a new game: gives the player all that the earlier days would have, and moves the day on.
    void StartOnDay(int dayToStart, const ObjectiveEventChannel& triggerObjectiveChannel);
    /// For a loaded game: the features and events of the days before yesterday.
    void ReInitializeDay();

    void InvokeDayEvents() const;

private:
    void TriggerObjective(const DaySO& day, int dayToStart, const ObjectiveEventChannel& channel);

    const DayDatabaseSO& days;
    PlayerDataManager& player;
    std::vector<const DaySO*> pastDays;
};

}  // namespace Kelmor
