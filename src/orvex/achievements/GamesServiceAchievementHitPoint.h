#pragma once

#include "orvex/achievements/AchievementHitPoint.h"

namespace Orvex {

class FloatVariableSO;
class IntVariableSO;

/// Unlocks an achievement of the games service, counts steps towards it, or sets its progress from a variable. Content
/// may give just the identifier of one to unlock.
class GamesServiceAchievementHitPoint : public AchievementHitPoint {
public:
    static void Describe(Engine::Type<GamesServiceAchievementHitPoint>& type);

    /// A statistic gains one step, or without `incrementStat` is set to the variable's value.
    void HitAchievement() override;
    /// A statistic gains as many steps as the variable says.
    void IncreaseStats() override;
    void Refresh() override { SetAchievementID(); }

private:
    void SetAchievementID();
    int StatValue() const;
    void CheckAgainstCatalog(Engine::Findings& findings) const;

    std::string achievementName;
    bool incrementStat = true;
    Engine::Ref<IntVariableSO> intValueReference;
    Engine::Ref<FloatVariableSO> floatValueReference;
};

}  // namespace Orvex
