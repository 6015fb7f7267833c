#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/achievements/AchievementDataSO.h"

namespace Orvex {

/// Hears every value that is applied to a variable, and fires the achievements that read it and now hold.
class AchievementManager : public Engine::Component {
public:
    static void Describe(Engine::Type<AchievementManager>& type);

    /// Starts tracking afresh, one-shots included.
    void SetAchievementTracker();
    /// Fires every tracked achievement under that key that holds.
    void UpdateTracker(const std::string& tracker, AchievementDataSO::CheckData objectToCheckList);
    /// Fires all that hold, tracked or not.
    void HitAllEndPoint() const;

private:
    using Achievements = std::vector<Engine::Ref<AchievementDataSO>>;

    void OnCreated() override;
    void OnStarted() override { onInitializeEvent.Invoke(); }
    void OnDestroyed() override;

    void OnValueApplied(VariableSO& variableSO);
    /// With a variable, only those that it concerns.
    void HitTracker(Achievements& tracked, AchievementDataSO::CheckData objectToCheckList,
                    const VariableSO* variableSO);
    void Fire(const AchievementDataSO& achievement);

    Achievements achievementDataList;
    Engine::WiredEvent onInitializeEvent;

    std::map<std::string, Achievements> achievementTracking;
    std::vector<const AchievementDataSO*> firing;  // An achievement's own event may write a variable that it reads.
};

}  // namespace Orvex
