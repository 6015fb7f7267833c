#pragma once

// The game is on no desktop store. These let content name that back end all the same, and report nothing.

#include "engine/scene/Component.h"
#include "orvex/achievements/AchievementHitPoint.h"
#include "orvex/achievements/StatsVariableSO.h"

namespace Orvex {

class FloatVariableSO;
class IntVariableSO;

class SteamManager : public Engine::Component {
public:
    static bool Initialized() { return false; }
    static bool OnBetaBranch() { return false; }
};

class SteamStatsAndAchievements : public Engine::Component {};

class SteamAchievementHitPoint : public AchievementHitPoint {
public:
    static void Describe(Engine::Type<SteamAchievementHitPoint>& type);

    void HitAchievement() override {}
    void IncreaseStats() override {}
    void Refresh() override {}

private:
    bool incrementStat = true;
    Engine::Ref<IntVariableSO> intValueReference;
    Engine::Ref<FloatVariableSO> floatValueReference;
};

class SteamStatsReference : public StatsReference {
public:
    bool IsActive() const override { return false; }
    void SetValue(StatsVariableSO::Type, const BoxedValue&) override {}
    BoxedValue GetValue(StatsVariableSO::Type type) const override;
};

}  // namespace Orvex
