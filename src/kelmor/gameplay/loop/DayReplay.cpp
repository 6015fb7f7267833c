/*
 * Walks the days that are not played, applies their lasting effects to the player, and lists them
 * in `pastDays`, whose start and finish events are fired later in the same order. Both walks
 * append to that list without clearing it, so using both for one game can fire a day's events
 * twice.
 */
#include "kelmor/gameplay/loop/DayReplay.h"

#include "kelmor/gameplay/day/DayDatabaseSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/objective/ObjectiveEventChannel.h"
#include "kelmor/objective/definition/MoneyObjectiveSO.h"

namespace Kelmor {

void DayReplay::StartOnDay(int dayToStart, const ObjectiveEventChannel& triggerObjectiveChannel) {
    while (player.Day() < dayToStart) {
        const DaySO& day = days.GetDaySetting(player.Day());
        pastDays.push_back(&day);
        player.UnlockDiary(day.diarySO.Get());
        player.UnlockFeature(day);
        if (day.unlockGuide) player.UnlockGuide(day.newUnlockedGuides);
        if (day.triggerObjective) TriggerObjective(day, dayToStart, triggerObjectiveChannel);
        player.SetDay(player.Day() + 1);
    }
}

void DayReplay::TriggerObjective(const DaySO& day, int dayToStart, const ObjectiveEventChannel& channel) {
    channel.RaiseEvent(*day.triggerObjective);

    // A bill that falls due on a skipped day is paid for the player.
    const auto* bill = dynamic_cast<const MoneyObjectiveSO*>(day.triggerObjective.Get());
    // A bill of duration 2 from day 3 is covered when play starts on day 5 or later, but not on
    // day 4. The day must still be the bill's own here, so the caller moves it on last.
    if (bill && dayToStart >= player.Day() + bill->duration) player.SetMoney(player.Money() + bill->targetMoney);
}

void DayReplay::ReInitializeDay() {
    // On day 5 this covers days 1 to 3; on days 1 and 2 it covers none.
    for (int number = 1; number <= player.Day() - 2; ++number) {
        const DaySO& day = days.GetDaySetting(number);
        pastDays.push_back(&day);
        player.UnlockFeature(day);
    }
}

void DayReplay::InvokeDayEvents() const {
    for (const DaySO* day : pastDays) {
        day->onDayStart.Invoke();
        day->onDayFinish.Invoke();
    }
}

}  // namespace Kelmor
