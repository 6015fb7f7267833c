/*
 * Registers the store's types and describes the hit point's fields, so that content which uses
 * them can be read although the hit point's methods are empty.
 */
#include "orvex/achievements/DesktopStore.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Orvex {

ENGINE_REGISTER(SteamManager);
ENGINE_REGISTER(SteamStatsAndAchievements);
ENGINE_REGISTER(SteamAchievementHitPoint);
ENGINE_REGISTER(SteamStatsReference);

void SteamAchievementHitPoint::Describe(Engine::Type<SteamAchievementHitPoint>& type) {
    type.Base<AchievementHitPoint>()
        .Field("incrementStat", &SteamAchievementHitPoint::incrementStat)
        .Field("intValueReference", &SteamAchievementHitPoint::intValueReference)
        .Field("floatValueReference", &SteamAchievementHitPoint::floatValueReference);
}

// The type of each literal matters, because the box should hold what was asked for: 0 for IntStat,
// 0.0f for FloatStat, false for BoolStat. Another value gives a default box.
BoxedValue SteamStatsReference::GetValue(StatsVariableSO::Type type) const {
    switch (type) {
        case StatsVariableSO::Type::IntStat: return 0;
        case StatsVariableSO::Type::FloatStat: return 0.0f;
        case StatsVariableSO::Type::BoolStat: return false;
    }
    return {};
}

}  // namespace Orvex
