/*
 * Tests an achievement's conditions and, when they hold, passes one operation to its hit points.
 * HitAchievement and IncreaseStats go through Report, which makes that test; Refresh goes straight
 * to TellHitPoints, without test or event. A group leaves the test to each of its achievements.
 */
#include "orvex/achievements/AchievementDataSO.h"

#include <algorithm>

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(AchievementDataSO);
ENGINE_REGISTER(AchievementGroupSO);

void AchievementDataSO::Describe(Engine::Type<AchievementDataSO>& type) {
    using Self = AchievementDataSO;
    type.Field("conditionList", &Self::conditionList)
        .Field("isAllConditionNeedToMatch", &Self::isAllConditionNeedToMatch)
        .Field("isContinusHit", &Self::isContinusHit)
        .Field("hitPointList", &Self::hitPointList)
        .Field("onAchievementHit", &Self::onAchievementHit)
        .Action("HitAchievement", &Self::HitAchievement)
        .Action("IncreaseStats", &Self::IncreaseStats);
}

bool AchievementDataSO::IsVariableMatch(const VariableSO& variableSO) const {
    // Compares addresses, so it looks for this very variable and not for one of equal value.
    return conditionList.empty() || std::ranges::count(conditionList, &variableSO, &VariableChecker::GetVariable) > 0;
}

bool AchievementDataSO::IsVariableMatch() const {
    return isAllConditionNeedToMatch ? VariableChecker::IsAllConditionMatch(conditionList)
                                     : VariableChecker::IsAnyConditionMatch(conditionList);
}

void AchievementDataSO::Report(void (AchievementHitPoint::*operation)()) const {
    // The test runs with an empty span, even if the caller has tested with data before, so an
    // override of CheckFinishCondition must cope with one.
    if (!TryToUnlockAchievement({})) return;
    TellHitPoints(operation);
    onAchievementHit.Invoke();
}

void AchievementDataSO::TellHitPoints(void (AchievementHitPoint::*operation)()) const {
    for (const std::shared_ptr<AchievementHitPoint>& hitPoint : hitPointList) {
        // The operation points to a virtual method, so the override of the hit point's own class
        // runs.
        if (hitPoint) std::invoke(operation, hitPoint);
    }
}

void AchievementGroupSO::Describe(Engine::Type<AchievementGroupSO>& type) {
    type.Field("achievementList", &AchievementGroupSO::achievementList)
        .ShortForm(&AchievementGroupSO::achievementList)
        .Action("InvokeAchievement", &AchievementGroupSO::InvokeAchievement);
}

void AchievementGroupSO::InvokeAchievement() const {
    for (const Engine::Ref<AchievementDataSO>& achievement : achievementList) {
        if (achievement) achievement->HitAchievement();
    }
}

}  // namespace Orvex
