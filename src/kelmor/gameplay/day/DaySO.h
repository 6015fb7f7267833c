#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/dialog_system/request/DialogData.h"
#include "kelmor/gameplay/day/JossEarning.h"
#include "kelmor/gameplay/day/WorkTime.h"
#include "orvex/save_system/database/DatabaseableSO.h"

namespace Kelmor {

class ActivityRandomPoolSO;
class ActivitySO;
class BossNoteSO;
class CutsceneSO;
class DailyConsumptionSO;
class DiarySO;
class GuideSO;
class MonologueSO;
class NewspaperSO;
class ObjectiveSO;
class PamphletSO;

/// One day of the story: its morning, its cars, its evening, what it unlocks, and where it departs from the balance
/// profile.
class DaySO : public Orvex::DatabaseableSO {
public:
    static void Describe(Engine::Type<DaySO>& type);

    int GetActivityCount() const { return static_cast<int>(activities.size()); }
    /// None, and an error, for an index outside the list.
    ActivitySO* GetActivity(int index) const;
    bool HaveExtraActivity() const;
    ActivitySO* GetExtraActivity() const;

    /// The first ordinary and the first offence page that the day unlocks, in the order they are listed.
    std::vector<Engine::Ref<GuideSO>> GetFirstGuideAndOffenseGuideSO() const;

    // The day's own value where it overrides the balance profile's.
    /// In real minutes.
    float GetTimeLimit() const;
    WorkTime GetWorkTime() const;
    /// The hours that the wall clock shows.
    WorkTime GetVisualWorkTime() const;
    float GetJossEarning(bool isRejected) const;
    DailyConsumptionSO* GetDailyConsumptionSO() const;
    float GetCoughingChance() const;
    /// Empty for a random pose.
    std::string GetVictoryAnimation() const;

    // The morning, in the order it is shown.
    Engine::Ref<CutsceneSO> tvCutscene;
    /// Like `onDayFinish`, it is replayed when a later day is loaded, so it must be safe to run twice.
    Engine::WiredEvent onDayStart;
    Engine::Ref<ObjectiveSO> triggerObjective;
    Engine::Ref<NewspaperSO> newspaperSO;
    Engine::Ref<BossNoteSO> bossNoteSO;
    Engine::Ref<MonologueSO> startDayMonologue;

    // What it unlocks for good.
    bool unlockGuide = false;
    std::vector<Engine::Ref<GuideSO>> newUnlockedGuides;
    bool unlockDonationCorruption = false;
    bool unlockCitizenDocument = false;
    bool unlockDeliveryDocument = false;

    // The shift: the listed cars, extra ones while time remains, then the last.
    std::vector<Engine::Ref<ActivitySO>> activities;
    Engine::Ref<ActivityRandomPoolSO> extraActivity;
    Engine::Ref<ActivitySO> endDayActivity;
    std::vector<Engine::Ref<PamphletSO>> pamphletSOList;

    // The evening, in the order it is shown.
    Engine::Ref<MonologueSO> endDayMonologue;
    DialogData endDayDialog;
    Engine::Ref<CutsceneSO> endDayCutscene;
    Engine::Ref<DiarySO> diarySO;
    Engine::WiredEvent onDayFinish;

private:
    void CheckContent(Engine::Findings& findings) const;

    bool customizeJossEarning = false;
    JossEarning jossEarning;
    bool customizeDailyConsumption = false;
    Engine::Ref<DailyConsumptionSO> dailyConsumptionSO;
    bool overrideTimeLimit = false;
    float timeLimit = 0;
    bool overrideWorkTime = false;
    WorkTime workTime;
    bool overrideVisualWorkTime = false;
    WorkTime visualWorkTime;
    bool overrideCoughingChance = false;
    float coughingChance = 0.5f;
    bool overrideVictoryAnimation = false;
    std::string victoryAnimation;
};

}  // namespace Kelmor
