#include "engine/platform/LocalGamesService.h"

#include <pwd.h>
#include <unistd.h>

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
    if (entry) Advance(id, *entry, static_cast<double>(stepsTaken.GetInt(id)) + steps);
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
    if (reached <= stepsTaken.GetInt(id)) return;
    stepsTaken.SetInt(id, reached);
    stepsTaken.Flush();
    if (reached == entry.steps) catalog->onUnlocked.Invoke(entry.title.Translate());
}

}  // namespace Engine
