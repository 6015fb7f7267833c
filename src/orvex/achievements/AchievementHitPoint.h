#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Orvex {

/// Where an achievement is reported: one identifier on one platform.
class AchievementHitPoint : public Engine::Tracked {
public:
    enum class Type { Achievement, IntStat, FloatStat };

    static void Describe(Engine::Type<AchievementHitPoint>& type);

    virtual void HitAchievement() = 0;
    virtual void IncreaseStats() = 0;
    virtual void Refresh() = 0;

protected:
    std::string achievementID;
    Type hitType = Type::Achievement;
};

}  // namespace Orvex
