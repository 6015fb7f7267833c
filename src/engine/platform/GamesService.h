#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

struct AchievementDescription {
    std::string id;
    bool isUnlocked = false;
    bool isIncremental = false;
    int totalSteps = 1;
};

/// A platform's record of who is playing and what they have achieved. A back end may answer at once or in a later
/// frame; each `Callback<bool>` is told whether the request succeeded.
class GamesService {
public:
    /// This platform's.
    static GamesService& Current();

    virtual ~GamesService() = default;

    virtual void SignIn(Callback<bool> onDone) = 0;
    virtual std::string UserName() const = 0;
    virtual void LoadAchievements(Callback<const std::vector<AchievementDescription>&> onLoaded) = 0;
    /// Progress never goes back, and 100 unlocks.
    virtual void ReportProgress(const std::string& id, double percent, Callback<bool> onDone) = 0;
    virtual void Increment(const std::string& id, int steps, Callback<bool> onDone) = 0;
};

}  // namespace Engine
