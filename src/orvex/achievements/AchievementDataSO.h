#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "orvex/achievements/AchievementHitPoint.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Orvex {

/// When the player has earned something, as conditions on variables, and whom to tell.
class AchievementDataSO : public Engine::Asset {
public:
    using CheckData = std::span<const BoxedValue>;

    static void Describe(Engine::Type<AchievementDataSO>& type);

    /// The key under which the manager files it.
    virtual std::string GetTracker() const { return CreateTracker(); }
    static std::string CreateTracker() { return "Generic"; }
    /// For a subclass that needs more than variables.
    virtual bool CheckFinishCondition(CheckData) const { return true; }
    virtual bool IsRemoveTrackerAfterHit() const { return !isContinusHit; }

    /// Whether a condition reads that variable. One without conditions is concerned by all.
    bool IsVariableMatch(const VariableSO& variableSO) const;
    /// Whether the conditions hold.
    bool IsVariableMatch() const;
    bool TryToUnlockAchievement(CheckData dataToCheckList) const {
        return CheckFinishCondition(dataToCheckList) && IsVariableMatch();
    }

    /// These two do nothing unless the conditions hold.
    void HitAchievement() const { Report(&AchievementHitPoint::HitAchievement); }
    void IncreaseStats() const { Report(&AchievementHitPoint::IncreaseStats); }
    void Refresh() const { TellHitPoints(&AchievementHitPoint::Refresh); }

private:
    void Report(void (AchievementHitPoint::*operation)()) const;
    void TellHitPoints(void (AchievementHitPoint::*operation)()) const;

    std::vector<VariableChecker> conditionList;
    bool isAllConditionNeedToMatch = true;
    bool isContinusHit = true;  // When false it fires once a run.
    std::vector<std::shared_ptr<AchievementHitPoint>> hitPointList;
    Engine::WiredEvent onAchievementHit;
};

/// Achievements that wiring fires together, at an ending for instance.
class AchievementGroupSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<AchievementGroupSO>& type);

    void InvokeAchievement() const;

private:
    std::vector<Engine::Ref<AchievementDataSO>> achievementList;
};

}  // namespace Orvex
