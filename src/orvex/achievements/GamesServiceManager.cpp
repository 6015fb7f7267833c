/*
 * Signs in to the games service, loads its achievement descriptions into a map, and forwards
 * progress reports from anywhere in the game. Start-up runs as a chain of callbacks, from
 * `OnStarted` through `ProcessAuthentication` to `OnLoadedAllAchievement`. The static functions
 * find the one live manager through `Instance()` and drop their work until `Initialized()` holds.
 * Of the reports, only `SetStats` uses the map, to turn a raw value into a percentage and to skip
 * what is already unlocked.
 */
#include "orvex/achievements/GamesServiceManager.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

using namespace Engine;

namespace {

// Doubles as the target of an achievement without steps, so a value given for one is already a
// percentage: 40 is reported as 40.
constexpr float COMPLETE = 100;  // percent

}  // namespace

ENGINE_REGISTER(GamesServiceManager);

Ref<GamesServiceManager> GamesServiceManager::Instance() {
    return Service<Ref<GamesServiceManager>>();
}

std::string GamesServiceManager::PlayerName() {
    return Initialized() ? GamesService::Current().UserName() : "";
}

void GamesServiceManager::UnlockAchievement(const std::string& achievementID, Done callback) {
    if (Initialized()) GamesService::Current().ReportProgress(achievementID, COMPLETE, std::move(callback));
}

void GamesServiceManager::RevealAchievement(const std::string& achievementID, Done callback) {
    if (Initialized()) GamesService::Current().ReportProgress(achievementID, 0, std::move(callback));
}

// The amount goes out as it is, not as a percentage, and the map is neither read nor updated.
void GamesServiceManager::IncreaseStats(const std::string& achievementID, int incrementValue, Done callback) {
    if (Initialized()) GamesService::Current().Increment(achievementID, incrementValue, std::move(callback));
}

void GamesServiceManager::SetStats(const std::string& achievementID, int value, Done callback) {
    if (!Initialized() || Instance()->HasUnlock(achievementID)) return;
    // With 20 total steps, a value of 5 gives 5 / 20 * 100 = 25.
    const double progress = static_cast<double>(value) / Instance()->GetTargetValue(achievementID) * COMPLETE;
    // Captures copies, because the answer may come after the caller's id and callback are gone.
    const auto onReported = [=](bool hasSucceeded) {
        // Marked only once the service has accepted the report, so one that failed can be sent
        // again.
        if (hasSucceeded && progress >= COMPLETE) Instance()->MarkUnlocked(achievementID);
        callback(hasSucceeded);
    };
    GamesService::Current().ReportProgress(achievementID, progress, {Instance().Get(), onReported});
}

// Gives null for an unknown id. The pointer leads into the map, so it must not be kept past the
// next load, which clears the map.
const AchievementDescription* GamesServiceManager::GetAchievement(const std::string& achievementId) const {
    const auto found = achievementsDictionary.find(achievementId);
    return found == achievementsDictionary.end() ? nullptr : &found->second;
}

float GamesServiceManager::GetTargetValue(const std::string& achievementId) const {
    const AchievementDescription* description = GetAchievement(achievementId);
    // At least 1, so that an incremental achievement listed with 0 steps does not make `SetStats`
    // divide by zero.
    return description && description->isIncremental ? static_cast<float>(std::max(description->totalSteps, 1))
                                                     : COMPLETE;
}

bool GamesServiceManager::HasUnlock(const std::string& achievementId) const {
    const AchievementDescription* description = GetAchievement(achievementId);
    return description && description->isUnlocked;
}

void GamesServiceManager::OnStarted() {
    // Destroys the whole object, before this duplicate can sign in or replace the first manager.
    if (Instance()) return GetObject().Destroy();
    // Filled before the sign-in, because `Initialized()` needs both this and the flag that the
    // sign-in's answer sets.
    Service<Ref<GamesServiceManager>>() = this;
    GamesService::Current().SignIn({this, &GamesServiceManager::ProcessAuthentication});
    AllScenes().KeepAcrossScenes(GetObject());
}

void GamesServiceManager::ProcessAuthentication(bool isSignedIn) {
    DebugManager::Log(isSignedIn ? "The games service has initialised" : "The games service failed to initialise");
    initialized = isSignedIn;
    if (isSignedIn) GamesService::Current().LoadAchievements({this, &GamesServiceManager::OnLoadedAllAchievement});
}

void GamesServiceManager::OnLoadedAllAchievement(const std::vector<AchievementDescription>& descriptions) {
    achievementsDictionary.clear();
    for (const AchievementDescription& description : descriptions) {
        // If an id comes twice, the later description replaces the earlier.
        if (!description.id.empty()) achievementsDictionary[description.id] = description;
    }
}

void GamesServiceManager::MarkUnlocked(const std::string& achievementId) {
    // Looks the id up with `find`, since indexing would add an empty description for an unknown
    // one.
    const auto found = achievementsDictionary.find(achievementId);
    if (found != achievementsDictionary.end()) found->second.isUnlocked = true;
}

}  // namespace Orvex
