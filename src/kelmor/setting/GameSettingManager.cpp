/*
 * Restores the player's audio, display, language, dialogue and date settings from preferences,
 * applies them, and writes back those that change. Restoring pulls stored values into permitted
 * ranges or lists, passes them to the mixer, screen and localization, then records the result as a
 * baseline. Saving collects the live values again and writes those that differ from that baseline.
 * State behind the static getters lives in a shared service, while dialogue values and the offered
 * lists belong to the instance. Setters for resolution, date format and typing speed also notify
 * listeners.
 */
#include "kelmor/setting/GameSettingManager.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/localization/Culture.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/save_system/PreferenceStorage.h"
#include "orvex/scene_management/GameSceneDataSO.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

using namespace Engine;
using namespace Orvex;

namespace {

// These strings are the keys in the player's preferences. Renaming one makes the stored value
// unreachable, and the default is used in its place.
constexpr const char* SETTING_WIDTH = "width";
constexpr const char* SETTING_HEIGHT = "height";
constexpr const char* SETTING_REFRESH_RATE = "refreshRate";
constexpr const char* SETTING_SCREEN_MODE = "screenMode";
constexpr const char* SETTING_FPS_LIMIT = "fpsLimit";
constexpr const char* SETTING_LANGUAGE = "language";
constexpr const char* SETTING_AUTO_PROCEED_DIALOG = "DialogAutoProceed";
constexpr const char* SETTING_DIALOG_TYPING_RANGE = "DialogRangeValue";
constexpr const char* SETTING_DIALOG_AUTO_TIME = "DialogAutoNextRangeValue";
constexpr const char* SETTING_DATE_FORMAT = "DateFormat";
constexpr const char* SETTING_UV_DIRECTION = "UvDirection";
constexpr const char* VOLUME_KEYS[] = {GameSettingManager::MIXER_MASTER_VOLUME, GameSettingManager::MIXER_MUSIC_VOLUME,
                                       GameSettingManager::MIXER_SFX_VOLUME, GameSettingManager::MIXER_VOICE_VOLUME};

// Whatever a damaged preferences file says, the game stays playable within these.
constexpr float LOUDEST_VOLUME = 1;              // Decibels; also that of the first run.
constexpr float SLOWEST_TYPING = 5;              // characters a second
constexpr float SHORTEST_AUTO_CONTINUE = 0.25f;  // seconds
constexpr int SMALLEST_SIDE = 180, LARGEST_SIDE = 8192;
constexpr int HIGHEST_REFRESH_RATE = 1000;  // Hz

// Kept apart from the component so that the static getters for frame cap, resolution, date format
// and direction work even when there is no instance.
struct Shared {
    Ref<GameSettingManager> instance;
    int fpsLimit = -1;
    DisplayMode currentResolution;
    std::string currentDateFormat = "dd-MM-yyyy";
    bool isUvDirectionLeft = true;
    Event<> onDateFormatChange, onResolutionChange;
};

Shared& Statics() {
    return Service<Shared>();
}

// Gives back the value if it is on offer, otherwise the first entry: from {30, 60, 120}, 60 stays
// 60 and 75 becomes 30. The list must not be empty, as at(0) would throw. The result may refer to
// the value argument itself, so when that is a temporary it has to be used within the same
// statement.
template <class T>
const T& OfferedOrFirst(const std::vector<T>& offered, const T& value) {
    return std::ranges::find(offered, value) != offered.end() ? value : offered.at(0);
}

/// Where the player could have set the scale's slider.
int OnScale(const IntRange& scale, int value) {
    // The inner max guards std::clamp, which is undefined when the lower bound exceeds the upper
    // one. On a scale of 0 to 10, 14 becomes 10; on a reversed scale of 5 to 2, every value
    // becomes 5.
    return std::clamp(value, scale.lower, std::max(scale.lower, scale.upper));
}

}  // namespace

ENGINE_REGISTER(GameSettingManager);

void GameSettingManager::Describe(Type<GameSettingManager>& type) {
    using Self = GameSettingManager;
    type.Required("mixer", &Self::mixer)
        .Required("triggerOpenSettingWindowChannel", &Self::triggerOpenSettingWindowChannel)
        .Required("onDialogSpeedChangeChannel", &Self::onDialogSpeedChangeChannel)
        .Field("onSettingsNotStoredChannel", &Self::onSettingsNotStoredChannel)
        .Field("gameSceneDataSO", &Self::gameSceneDataSO)
        .Field("autoProceedDialogue", &Self::autoProceedDialogue)
        .Field("dialogTypingSpeed", &Self::dialogTypingSpeed)
        .Field("dialogTypingModifier", &Self::dialogTypingModifier)
        .Field("dialogTypingSpeedRange", &Self::dialogTypingSpeedRange)
        .Field("dialogRangeValue", &Self::dialogRangeValue)
        .Field("dialogAutoContinueTime", &Self::dialogAutoContinueTime)
        .Field("dialogAutoContinueModifier", &Self::dialogAutoContinueModifier)
        .Field("dialogAutoContinueRange", &Self::dialogAutoContinueRange)
        .Field("dialogAutoContinueRangeValue", &Self::dialogAutoContinueRangeValue)
        .Field("defaultDateFormat", &Self::defaultDateFormat)
        .Field("dateFormatList", &Self::dateFormatList)
        .Field("supportedAspectRatio", &Self::supportedAspectRatio)
        .Field("screenModeArr", &Self::screenModeArr)
        .Field("defaultFpsLimit", &Self::defaultFpsLimit)
        .Field("fpsLimitList", &Self::fpsLimitList)
        .Field("defaultLanguage", &Self::defaultLanguage)
        .Field("languageList", &Self::languageList)
        .Field("languageCultureList", &Self::languageCultureList)
        .Action("SetCanPause", &Self::SetCanPause)
        .Action("OpenSettingsWindow", &Self::OpenSettingsWindow);
}

Ref<GameSettingManager> GameSettingManager::Instance() {
    return Statics().instance;
}

bool GameSettingManager::AutoProceedDialogue() {
    // With no manager present, dialogue proceeds by itself.
    return !Instance() || Instance()->autoProceedDialogue;
}

void GameSettingManager::SetAutoProceedDialogue(bool isOn) {
    if (Instance()) Instance()->autoProceedDialogue = isOn;
}

// The value is taken as given; only the restoring path fits it to the scale first. Storing comes
// before the broadcast, which works out the speed from the field.
void GameSettingManager::SetDialogRangeValue(int value) {
    dialogRangeValue = value;
    BroadcastDialogTypingSpeed();
}

// The slider shifts the base speed by a share of itself. At base 40 and modifier 0.5, a deviation
// of -0.5 gives 40 - 10 = 30. At base 8, a deviation of -1 gives 4, which is raised to the floor
// of 5.
float GameSettingManager::DialogTypingValue() const {
    const float deviation = dialogTypingSpeedRange.GetRelativeDeviation(dialogRangeValue);
    return std::max(dialogTypingSpeed + deviation * dialogTypingModifier * dialogTypingSpeed, SLOWEST_TYPING);
}

// Same formula as the typing speed, with its own floor: base 0.4 s, modifier 0.5 and deviation -1
// give 0.2 s, raised to 0.25 s.
float GameSettingManager::DialogAutoContinueValue() const {
    const float deviation = dialogAutoContinueRange.GetRelativeDeviation(dialogAutoContinueRangeValue);
    return std::max(dialogAutoContinueTime + deviation * dialogAutoContinueModifier * dialogAutoContinueTime,
                    SHORTEST_AUTO_CONTINUE);
}

void GameSettingManager::BroadcastDialogTypingSpeed() {
    onDialogSpeedChangeChannel->RaiseEvent(DialogTypingValue());
}

// Read from the localization service each time, so there is no second copy here to keep in step.
const std::string& GameSettingManager::CurrentLanguage() {
    return Service<Localization>().CurrentLanguage().Name();
}

void GameSettingManager::SetLanguage(const std::string& newLanguage) {
    const Language* language = Service<Localization>().FindLanguage(newLanguage);
    // An unknown name is logged and the current language stays in force.
    if (!language) return DebugManager::Log("Language name '" + newLanguage + "' not found.");
    Service<Localization>().SetLanguage(*language);
    DebugManager::Log("Set language : " + CurrentLanguage());
}

const Culture& GameSettingManager::GetCultureInfo(std::string_view language) {
    const GameSettingManager* self = Instance().Get();
    if (!self) return Culture::English();
    // For a language not in the list, find returns the end, so the index equals the size and the
    // lookup below is skipped. Indexing the culture list with it relies on PrepareLanguageList
    // keeping both lists the same length.
    const size_t index = std::ranges::find(self->languageList, language) - self->languageList.begin();
    const Culture* culture =
        index < self->languageList.size() ? Culture::Find(self->languageCultureList[index]) : nullptr;
    // English covers both an unlisted language and a culture code that Find does not know.
    return culture ? *culture : Culture::English();
}

const std::string& GameSettingManager::CurrentDateFormat() {
    return Statics().currentDateFormat;
}

void GameSettingManager::SetCurrentDateFormat(std::string format) {
    // Stored before the event is raised, so listeners that ask for the format get the new one.
    Statics().currentDateFormat = std::move(format);
    OnDateFormatChange().Raise();
}

// Swaps each separator for the given text: "dd-MM-yyyy" with "/" becomes "dd/MM/yyyy". An empty
// conjunction means the format is returned untouched, not stripped of its separators.
std::string GameSettingManager::GetDateFormat(std::string_view conjunction) {
    if (conjunction.empty()) return CurrentDateFormat();
    std::string format;
    for (const char character : CurrentDateFormat()) {
        const bool isSeparator = character == '/' || character == '-' || character == '.';
        format += isSeparator ? conjunction : std::string_view(&character, 1);
    }
    return format;
}

Event<>& GameSettingManager::OnDateFormatChange() {
    return Statics().onDateFormatChange;
}

int GameSettingManager::FpsLimit() {
    return Statics().fpsLimit;
}

void GameSettingManager::SetFpsLimit(int limit) {
    // Remembered here as well as set on the screen, because FpsLimit and saving read this copy.
    Statics().fpsLimit = limit;
    Service<Screen>().SetFrameCap(limit);
}

DisplayMode GameSettingManager::CurrentResolution() {
    return Statics().currentResolution;
}

ScreenMode GameSettingManager::CurrentScreenMode() {
    return Service<Screen>().Mode();
}

std::vector<DisplayMode> GameSettingManager::GetSupportedResolution() {
    std::vector<DisplayMode> supported;
    // No manager or no listed shapes means no filter, and every display mode goes in once.
    const bool takesAll = !Instance() || Instance()->supportedAspectRatio.empty();
    for (const DisplayMode& resolution : Service<Screen>().DisplayModes()) {
        const float aspect = AspectRatioConfig::CalculateAspectRatio(Vec2(resolution.width, resolution.height));
        const auto matches = [aspect](const AspectRatioConfig& shape) { return shape.IsSameAspectRatio(aspect); };
        // The first argument after the position is a repeat count: a mode goes in once for each
        // shape it matches, so one that matches none is left out.
        supported.insert(supported.end(),
                         takesAll ? 1 : std::ranges::count_if(Instance()->supportedAspectRatio, matches), resolution);
    }
    // Largest area first, then the highest refresh rate: 1920x1080 comes before 1280x720, and at
    // equal size 144 Hz comes before 60 Hz.
    std::ranges::stable_sort(supported, std::greater(), [](const DisplayMode& resolution) {
        return std::pair(resolution.width * resolution.height, resolution.refreshRate);
    });
    return supported;
}

void GameSettingManager::ApplyResolution(int width, int height, ScreenMode screenMode, int refreshRate) {
    // Only a window must fit in what the display leaves it: a full screen's size is a mode of the display.
    const bool isWindow = screenMode == ScreenMode::Windowed || screenMode == ScreenMode::Maximized;
    // For full screen modes the room is the requested size itself, so the min calls below change
    // nothing.
    const glm::ivec2 room = isWindow ? Service<Screen>().RoomForWindow() : glm::ivec2(width, height);
    // Each side is cut on its own: a 1920x1080 window in a room of 1900x1000 becomes 1900x1000.
    // This fitted size, not the requested one, is what gets saved later.
    Statics().currentResolution = {std::min(width, room.x), std::min(height, room.y),
                                   std::clamp(refreshRate, 0, HIGHEST_REFRESH_RATE)};
    // Reads the size just stored, so the assignment has to come first, and the event follows once
    // both are done.
    Service<Screen>().SetResolution(CurrentResolution(), screenMode);
    OnResolutionChange().Raise();
}

Event<>& GameSettingManager::OnResolutionChange() {
    return Statics().onResolutionChange;
}

bool GameSettingManager::IsUvDirectionLeft() {
    return Statics().isUvDirectionLeft;
}

void GameSettingManager::SetUvDirectionLeft(bool isLeft) {
    Statics().isUvDirectionLeft = isLeft;
}

void GameSettingManager::SetVolume(std::string_view mixerKey, float value) {
    // The value goes to the mixer unchanged; limits are applied only when stored volumes are
    // restored.
    mixer->SetParameter(mixerKey, value);
}

void GameSettingManager::InitializeSettings() {
    InitializeAudioSettings();
    InitializeGeneralSettings();
}

void GameSettingManager::InitializeAudioSettings() {
    for (const char* key : VOLUME_KEYS) {
        // A missing volume starts at the loudest value, and a stored one outside the range is
        // pulled to its nearer end.
        SetVolume(key,
                  std::clamp(PreferenceStorage::GetFloat(key, LOUDEST_VOLUME), MixerGroup::SILENCE, LOUDEST_VOLUME));
    }
    // The baseline is taken from the mixer after clamping, so a corrected volume is not written
    // back until the player changes it.
    TakeAsStored(AudioSettings());
}

void GameSettingManager::InitializeGeneralSettings() {
    using PreferenceStorage::GetInt, PreferenceStorage::GetString;
    RestoreResolution();
    SetFpsLimit(OfferedOrFirst(fpsLimitList, GetInt(SETTING_FPS_LIMIT, defaultFpsLimit)));
    SetLanguage(GetString(SETTING_LANGUAGE, defaultLanguage));
    SetDialogRangeValue(OnScale(dialogTypingSpeedRange, GetInt(SETTING_DIALOG_TYPING_RANGE, dialogRangeValue)));
    // Only a stored 1 means on; any other number counts as off. The default is the configured
    // bool, which converts to 1 or 0.
    autoProceedDialogue = GetInt(SETTING_AUTO_PROCEED_DIALOG, autoProceedDialogue) == 1;
    dialogAutoContinueRangeValue =
        OnScale(dialogAutoContinueRange, GetInt(SETTING_DIALOG_AUTO_TIME, dialogAutoContinueRangeValue));
    SetCurrentDateFormat(OfferedOrFirst(dateFormatList, GetString(SETTING_DATE_FORMAT, defaultDateFormat)));
    // With nothing stored, the direction is left on desktop and right on mobile.
    SetUvDirectionLeft(GetInt(SETTING_UV_DIRECTION, !Service<Screen>().IsMobile()) == 1);
    // Must stay last: a baseline taken before the values above were applied would make the next
    // save treat them as the player's changes.
    TakeAsStored(GeneralSettings());
}

void GameSettingManager::SaveAudioSettings() const {
    StoreChanged(AudioSettings());
}

void GameSettingManager::SaveGeneralSettings() const {
    StoreChanged(GeneralSettings());
}

// Built from live state, not from preferences. A setting added here must also be restored in
// InitializeGeneralSettings, or it would be saved and never read. Bools are written as 1 or 0 to
// match the comparison made there.
GameSettingManager::Settings GameSettingManager::GeneralSettings() const {
    return {{SETTING_WIDTH, CurrentResolution().width},
            {SETTING_HEIGHT, CurrentResolution().height},
            {SETTING_REFRESH_RATE, CurrentResolution().refreshRate},
            {SETTING_SCREEN_MODE, static_cast<int>(CurrentScreenMode())},
            {SETTING_FPS_LIMIT, FpsLimit()},
            {SETTING_LANGUAGE, CurrentLanguage()},
            {SETTING_DIALOG_TYPING_RANGE, dialogRangeValue},
            {SETTING_AUTO_PROCEED_DIALOG, autoProceedDialogue ? 1 : 0},
            {SETTING_DIALOG_AUTO_TIME, dialogAutoContinueRangeValue},
            {SETTING_DATE_FORMAT, CurrentDateFormat()},
            {SETTING_UV_DIRECTION, IsUvDirectionLeft() ? 1 : 0}};
}

GameSettingManager::Settings GameSettingManager::AudioSettings() const {
    Settings volumes;
    // Reads the volumes back from the mixer, which is the only place they are held.
    for (const char* key : VOLUME_KEYS) volumes.emplace(key, mixer->GetParameter(key));
    return volumes;
}

// Replaces existing entries, so running the initialization again refreshes the baseline. It
// changes the stored map although the method is const, as StoreChanged does.
void GameSettingManager::TakeAsStored(const Settings& settings) const {
    for (const auto& [key, value] : settings) stored.insert_or_assign(key, value);
}

// What the player left as it was is not written: a file that could be read only after the defaults had taken its place
// keeps what it holds of it. While the file is kept unwritten, a change still takes effect, and the player is told
// that it lasts only for this run.
void GameSettingManager::StoreChanged(const Settings& settings) const {
    bool isChanged = false;
    for (const auto& [key, value] : settings) {
        // A key with no baseline is inserted and counts as changed, so it is written even if its
        // value is the default. For a known key, try_emplace leaves the old value in place for the
        // comparison.
        const auto [entry, isNew] = stored.try_emplace(key, value);
        if (!isNew && entry->second == value) continue;
        entry->second = value;
        isChanged = true;
        // The setting is a variant, and visit passes SetPreference the type it actually holds.
        std::visit([&key](const auto& setting) { PreferenceStorage::SetPreference(key, setting); }, value);
    }
    // Runs even when no value changed; only the notice below depends on a change.
    PreferenceStorage::Save();
    if (isChanged && Service<Preferences>().IsHeldBack() && onSettingsNotStoredChannel) {
        onSettingsNotStoredChannel->RaiseEvent();
    }
}

void GameSettingManager::ClearPreferences() {
    Service<Preferences>().DeleteAll();
    // With the baseline gone, the next save sees each setting as new and writes them all. The live
    // values are not reset by this.
    if (Instance()) Instance()->stored.clear();
    PreferenceStorage::Save();
}

void GameSettingManager::OpenSettingsWindow() const {
    // Opens only while pausing is allowed and the configured scene is the one currently loaded.
    if (isCanPause && gameSceneDataSO == SceneLoader::CurrentLoadedScene())
        triggerOpenSettingWindowChannel->RaiseEvent();
}

void GameSettingManager::OnCreated() {
    Statics().instance = this;
    PrepareLanguageList();
}

void GameSettingManager::PrepareLanguageList() {
    // Both configured lists are emptied and refilled together through offer, which keeps each
    // language and its culture at the same index. GetCultureInfo depends on that.
    const Localization& localization = Service<Localization>();
    const std::vector<std::string> names = std::exchange(languageList, {}),
                                   cultures = std::exchange(languageCultureList, {});
    const auto offer = [this](const std::string& name, const std::string& culture) {
        languageList.push_back(name);
        languageCultureList.push_back(culture);
    };
    // With no configured names, every language known to localization is offered under its own
    // code, and the loop below has nothing to do.
    if (names.empty()) {
        for (const Language* language : localization.Languages()) offer(language->Name(), language->Code());
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // A language that localization lacks is dropped along with its culture, and a missing
        // culture becomes "en". Names {English, French, Polish} with cultures {en, fr}, where
        // French is not found, end as {English, Polish} with {en, en}.
        if (localization.FindLanguage(names[i])) offer(names[i], i < cultures.size() ? cultures[i] : "en");
    }
}

// Until the player has chosen a resolution, the window stays as it was opened.
void GameSettingManager::RestoreResolution() {
    using PreferenceStorage::GetInt;
    // This local hides the member map of the same name for the rest of the method.
    const DisplayMode stored{GetInt(SETTING_WIDTH), GetInt(SETTING_HEIGHT), GetInt(SETTING_REFRESH_RATE)};
    // Both sides must lie within 180 to 8192, so 1920x100 is rejected as a whole, not repaired.
    if (std::min(stored.width, stored.height) < SMALLEST_SIDE || std::max(stored.width, stored.height) > LARGEST_SIDE)
        return;
    // Kept even when the method returns on the next line, so that a run opened at a given size
    // takes the player's own resolution into the baseline and does not overwrite it on saving.
    Statics().currentResolution = stored;
    if (Service<Screen>().WasOpenedAtGivenSize()) return;
    const auto mode =
        static_cast<ScreenMode>(GetInt(SETTING_SCREEN_MODE, static_cast<int>(ScreenMode::BorderlessFullScreen)));
    // The stored number may match no known mode after the cast. Looking it up among the offered
    // modes replaces such a value with the first of them.
    ApplyResolution(stored.width, stored.height, OfferedOrFirst(screenModeArr, mode), stored.refreshRate);
}

}  // namespace Kelmor
