/*
 * Turns a hit into a call on GamesServiceManager: an unlock, a number of steps, or a whole value,
 * chosen by hitType and incrementStat. StatValue supplies the number from the referenced variable,
 * and CheckAgainstCatalog reports content that lacks that variable or names an unknown identifier.
 */
#include "orvex/achievements/GamesServiceAchievementHitPoint.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/reflect/Type.h"
#include "orvex/achievements/GamesServiceManager.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Orvex {

ENGINE_REGISTER(GamesServiceAchievementHitPoint);

void GamesServiceAchievementHitPoint::Describe(Engine::Type<GamesServiceAchievementHitPoint>& type) {
    using Self = GamesServiceAchievementHitPoint;
    type.Base<AchievementHitPoint>()
        .Field("achievementName", &Self::achievementName)
        .Field("incrementStat", &Self::incrementStat)
        .Field("intValueReference", &Self::intValueReference)
        .Field("floatValueReference", &Self::floatValueReference)
        .ShortForm([](Self& self, const Engine::Node& node, Engine::Reader&) {
            // Both fields are filled because SetAchievementID clears the identifier when the name
            // is empty. hitType keeps its default, Achievement.
            self.achievementName = self.achievementID = node.Text();
        })
        .Rule(&Self::CheckAgainstCatalog);
}

// With an IntStat whose variable is 5, this adds 1 step if incrementStat is set and otherwise sets
// the statistic to 5. IncreaseStats adds 5 steps in the first case and does nothing in the second.
void GamesServiceAchievementHitPoint::HitAchievement() {
    if (achievementID.empty()) return;
    if (hitType == Type::Achievement) {
        GamesServiceManager::UnlockAchievement(achievementID);
    } else if (incrementStat) {
        GamesServiceManager::IncreaseStats(achievementID, 1);
    } else {
        GamesServiceManager::SetStats(achievementID, StatValue());
    }
}

void GamesServiceAchievementHitPoint::IncreaseStats() {
    // An achievement has no steps to add, so it is simply unlocked.
    if (hitType == Type::Achievement) return HitAchievement();
    if (!achievementID.empty() && incrementStat) GamesServiceManager::IncreaseStats(achievementID, StatValue());
}

void GamesServiceAchievementHitPoint::SetAchievementID() {
    // After a Refresh without a name the identifier is empty, and both reporting methods then send
    // nothing.
    if (achievementName.empty()) achievementID.clear();
}

// Without its variable it sends nothing: this runs inside the write of some other variable, which must not fail.
int GamesServiceAchievementHitPoint::StatValue() const {
    if (hitType == Type::FloatStat) {
        // The fraction is cut off, so 2.7 is sent as 2.
        return floatValueReference ? Engine::TruncateToInt(floatValueReference->GetFloatValue()) : 0;
    }
    return intValueReference ? intValueReference->GetIntValue() : 0;
}

void GamesServiceAchievementHitPoint::CheckAgainstCatalog(Engine::Findings& findings) const {
    // Only a statistic sent whole is checked for its variable, since HitAchievement otherwise adds
    // a fixed 1.
    if (hitType != Type::Achievement && !incrementStat) {
        const bool isFloat = hitType == Type::FloatStat;
        if (isFloat ? !floatValueReference : !intValueReference) {
            const char* field = isFloat ? "floatValueReference" : "intValueReference";
            findings.Error(fmt::format("a statistic that is sent whole needs its {}", field), field);
        }
    }
    // An empty identifier passes, as such a hit point reports nothing. Statistics are looked up in
    // the same catalog as achievements.
    if (achievementID.empty() ||
        Engine::Assets().Global<Engine::AchievementCatalog>().achievements.contains(achievementID))
        return;
    findings.Error("unknown achievement '" + achievementID + "'", "achievementID");
}

}  // namespace Orvex
