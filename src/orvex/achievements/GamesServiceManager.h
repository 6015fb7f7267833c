#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/GamesService.h"
#include "engine/scene/Component.h"

namespace Orvex {

/// Signs in to the games service when it starts, and passes achievement reports on. Until then, or if that fails,
/// reports are dropped and their callbacks never run.
class GamesServiceManager : public Engine::Component {
public:
    using Done = Engine::Callback<bool>;

    /// Empty until the first one has started. A later one destroys itself.
    static Engine::Ref<GamesServiceManager> Instance();
    static bool Initialized() { return Instance() && Instance()->initialized; }
    /// Empty until signed in.
    static std::string PlayerName();

    /// Each reports its progress once: the engine reaches the service through this one interface, and the same
    /// report again would change nothing but call back twice.
    static void UnlockAchievement(const std::string& achievementID, Done callback = {});
    static void RevealAchievement(const std::string& achievementID, Done callback = {});
    static void IncreaseStats(const std::string& achievementID, int incrementValue, Done callback = {});
    /// Reports `value` as a share of `GetTargetValue`, unless it is known to be unlocked.
    static void SetStats(const std::string& achievementID, int value, Done callback = {});

    // As of the sign-in, and of the progress that `SetStats` has completed since.
    const Engine::AchievementDescription* GetAchievement(const std::string& achievementId) const;
    float GetTargetValue(const std::string& achievementId) const;
    bool HasUnlock(const std::string& achievementId) const;

private:
    void OnStarted() override;

    void ProcessAuthentication(bool isSignedIn);
    void OnLoadedAllAchievement(const std::vector<Engine::AchievementDescription>& descriptions);
    void MarkUnlocked(const std::string& achievementId);

    bool initialized = false;
    std::map<std::string, Engine::AchievementDescription> achievementsDictionary;
};

}  // namespace Orvex
