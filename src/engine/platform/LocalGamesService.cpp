#include "engine/platform/LocalGamesService.h"

#include <pwd.h>
#include <unistd.h>

#include <utility>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"

namespace Engine {
namespace {

// So that one step of three, sent as a percentage, still comes out as a whole step.
constexpr double STEP_TOLERANCE = 1e-6;

}  // namespace

ENGINE_REGISTER(AchievementCatalog);

void AchievementCatalog::Entry::Describe(Type<Entry>& type) {
    type.Required("title", &Entry::title).Field("steps", &Entry::steps).ShortForm(&Entry::title);
}

void AchievementCatalog::Describe(Type<AchievementCatalog>& type) {
    type.Field("achievements", &AchievementCatalog::achievements).Field("onUnlocked", &AchievementCatalog::onUnlocked);
}

GamesService& GamesService::Current() {
    return Service<LocalGamesService>();
}

void LocalGamesService::SignIn(Callback<bool> onDone) {
    catalog = Assets().FindGlobal<AchievementCatalog>();
    onDone(static_cast<bool>(catalog));
}

std::string LocalGamesService::UserName() const {
    if (App().Options().headless) return "Player";  // The same run on every machine.
    const passwd* user = getpwuid(getuid());
    if (!user) return {};
    const std::string details = user->pw_gecos ? user->pw_gecos : "";
    const std::string fullName = details.substr(0, details.find(','));
    return fullName.empty() ? user->pw_name : fullName;
}

void LocalGamesService::LoadAchievements(Callback<const std::vector<AchievementDescription>&> onLoaded) {
    std::vector<AchievementDescription> descriptions;
    for (const auto& [id, entry] : catalog->achievements) {
        descriptions.push_back({id, stepsTaken.GetInt(id) >= entry.steps, entry.steps > 1, entry.steps});
    }
    onLoaded(descriptions);
}

void LocalGamesService::ReportProgress(const std::string& id, double percent, Callback<bool> onDone) {
    const AchievementCatalog::Entry* entry = FindEntry(id);
    if (entry) Advance(id, *entry, percent / 100 * entry->steps + STEP_TOLERANCE);
    onDone(entry != nullptr);
}

void LocalGamesService::Increment(const std::string& id, int steps, Callback<bool> onDone) {
    const AchievementCatalog::Entry* entry = FindEntry(id);
    if (entry) {
        const int taken = stepsTaken.GetInt(id);  // First: the file, if it can be read only now, is merged here.
        int& added = stepsAdded[id];
        added =
            static_cast<int>(std::min<long long>(std::max(0LL, static_cast<long long>(added) + steps), entry->steps));
        Advance(id, *entry, static_cast<double>(taken) + steps);
    }
    onDone(entry != nullptr);
}

const AchievementCatalog::Entry* LocalGamesService::FindEntry(const std::string& id) const {
    const auto entry = catalog->achievements.find(id);
    if (entry != catalog->achievements.end()) return &entry->second;
    Log::Warning("unknown achievement '" + id + "'", catalog.Get());
    return nullptr;
}

void LocalGamesService::Advance(const std::string& id, const AchievementCatalog::Entry& entry, double steps) {
    const int reached = std::min(TruncateToInt(steps), entry.steps);
    const int taken = stepsTaken.GetInt(id);
    AnnounceUnlockedByMerging();
    if (reached <= taken) return;
    stepsTaken.SetInt(id, reached);
    stepsTaken.Flush();
    if (reached == entry.steps) catalog->onUnlocked.Invoke(entry.title.Translate());
}

// A file that could be read only after the run had begun: steps only rise, so what this run counted on from nothing is
// counted on from what the file held, and a progress that it reported as it stands is kept only if it is further. What
// this completes is announced by the next report, not from inside the read.
Preferences::Value LocalGamesService::Merge(const std::string& id, const Preferences::Value& held,
                                            const Preferences::Value& set) {
    const int* heldSteps = std::get_if<int>(&held);
    const int* setSteps = std::get_if<int>(&set);
    if (!heldSteps || !setSteps) return set;
    const auto entry = catalog->achievements.find(id);  // The run has set only what the catalog has.
    if (entry == catalog->achievements.end()) return set;
    const int goal = entry->second.steps;
    const auto added = stepsAdded.find(id);
    const long long merged = std::max<long long>(
        static_cast<long long>(*heldSteps) + (added == stepsAdded.end() ? 0 : added->second), *setSteps);
    if (*heldSteps >= goal) return *heldSteps;
    if (merged >= goal && *setSteps < goal) unlockedByMerging.push_back(id);
    return static_cast<int>(std::min<long long>(merged, goal));
}

void LocalGamesService::AnnounceUnlockedByMerging() {
    for (const std::string& id : std::exchange(unlockedByMerging, {})) {
        catalog->onUnlocked.Invoke(catalog->achievements.at(id).title.Translate());
    }
}

}  // namespace Engine
