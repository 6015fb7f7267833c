/*
 * Describes the fields that hit points share; a subclass takes them in through Base.
 */
#include "orvex/achievements/AchievementHitPoint.h"

#include "engine/reflect/Type.h"

namespace Orvex {

void AchievementHitPoint::Describe(Engine::Type<AchievementHitPoint>& type) {
    type.Field("achievementID", &AchievementHitPoint::achievementID).Field("hitType", &AchievementHitPoint::hitType);
}

}  // namespace Orvex
