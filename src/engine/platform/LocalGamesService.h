#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/localization/Term.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/WiredEvent.h"

namespace Engine {

/// What a store would hold about the game: its achievements by id. A global asset.
class AchievementCatalog : public Asset {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        Term title;
        int steps = 1;  // More than one makes it incremental.
    };

    static void Describe(Type<AchievementCatalog>& type);

    std::map<std::string, Entry> achievements;
    /// With the translated title, the one time that an achievement is earned.
    WiredEventOf<std::string> onUnlocked;
};

/// The back end of a machine with no online service. It keeps progress in the data folder, and the player is whoever
/// is logged in.
class LocalGamesService final : public GamesService {
public:
    void SignIn(Callback<bool> onDone) override;
    std::string UserName() const override;
    void LoadAchievements(Callback<const std::vector<AchievementDescription>&> onLoaded) override;
    void ReportProgress(const std::string& id, double percent, Callback<bool> onDone) override;
    void Increment(const std::string& id, int steps, Callback<bool> onDone) override;

private:
    const AchievementCatalog::Entry* FindEntry(const std::string& id) const;
    void Advance(const std::string& id, const AchievementCatalog::Entry& entry, double steps);
    Preferences::Value Merge(const std::string& id, const Preferences::Value& held, const Preferences::Value& set);
    void AnnounceUnlockedByMerging();

    Ref<AchievementCatalog> catalog;                     // From the sign-in on.
    std::map<std::string, int, std::less<>> stepsAdded;  // By the increments of this run.
    std::vector<std::string> unlockedByMerging;          // Not yet announced.
    Preferences stepsTaken{"achievements.json", [this](const std::string& id, const Preferences::Value& held,
                                                       const Preferences::Value& set) { return Merge(id, held, set); }};
};

}  // namespace Engine
