#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DisplayMode.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Component.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"
#include "orvex/utility/value/Range.h"

namespace Engine {
class AudioMixer;
struct Culture;
}  // namespace Engine

namespace Orvex {
class FloatEventChannelSO;
class GameSceneDataSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// The player's settings for the whole run. It applies the stored ones when it starts; the settings windows change
/// them live and then ask it to store them. Its static members work before it exists, too.
class GameSettingManager : public Engine::Component {
public:
    // Mixer parameters, and also the keys under which the volumes are stored.
    static constexpr const char* MIXER_MASTER_VOLUME = "MasterVolume";
    static constexpr const char* MIXER_MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* MIXER_SFX_VOLUME = "SFXVolume";
    static constexpr const char* MIXER_VOICE_VOLUME = "VoiceVolume";

    static void Describe(Engine::Type<GameSettingManager>& type);

    /// Empty until the persistent scene is there.
    static Engine::Ref<GameSettingManager> Instance();

    // Dialogue
    /// True while there is no manager, and a write is then lost.
    static bool AutoProceedDialogue();
    static void SetAutoProceedDialogue(bool isOn);
    int DialogRangeValue() const { return dialogRangeValue; }
    void SetDialogRangeValue(int value);
    int DialogAutoContinueRangeValue() const { return dialogAutoContinueRangeValue; }
    void SetDialogAutoContinueRangeValue(int value) { dialogAutoContinueRangeValue = value; }
    /// Characters a second.
    float DialogTypingValue() const;
    /// Seconds before a line goes on by itself.
    float DialogAutoContinueValue() const;
    void BroadcastDialogTypingSpeed();

    // Language and dates
    static const std::string& CurrentLanguage();
    /// An unknown name is logged and changes nothing.
    void SetLanguage(const std::string& newLanguage);
    /// English for a language that is not offered.
    static const Engine::Culture& GetCultureInfo(std::string_view language);
    static const std::string& CurrentDateFormat();
    /// Raises `OnDateFormatChange` even for the same format.
    static void SetCurrentDateFormat(std::string format);
    /// The current format with `conjunction`, unless that is empty, between its parts.
    static std::string GetDateFormat(std::string_view conjunction = {});
    static Engine::Event<>& OnDateFormatChange();

    // Screen
    /// -1 is no limit.
    static int FpsLimit();
    static void SetFpsLimit(int limit);
    /// All zero until the player has chosen one.
    static Engine::DisplayMode CurrentResolution();
    static Engine::ScreenMode CurrentScreenMode();
    /// The largest first.
    static std::vector<Engine::DisplayMode> GetSupportedResolution();
    /// Whatever is asked, or was stored, the size is held to what the display has room for, so that the player can
    /// reach all of the window.
    void ApplyResolution(int width, int height, Engine::ScreenMode screenMode, int refreshRate);
    static Engine::Event<>& OnResolutionChange();

    static bool IsUvDirectionLeft();
    static void SetUvDirectionLeft(bool isLeft);
    /// In decibels.
    void SetVolume(std::string_view mixerKey, float value);

    // Storage
    void InitializeSettings();
    void InitializeAudioSettings();
    void InitializeGeneralSettings();
    void SaveAudioSettings() const;
    void SaveGeneralSettings() const;
    static void ClearPreferences();

    void SetCanPause(bool canPause) { isCanPause = canPause; }
    /// Only in the gameplay scene, and only while pausing is allowed.
    void OpenSettingsWindow() const;

    // What the settings windows offer.
    Engine::Ref<Engine::AudioMixer> mixer;
    Orvex::IntRange dialogTypingSpeedRange{1, 10};
    Orvex::IntRange dialogAutoContinueRange{1, 5};
    std::vector<std::string> dateFormatList{"dd-MM-yyyy", "MM-dd-yyyy", "yyyy-MM-dd"};
    std::vector<Engine::ScreenMode> screenModeArr{Engine::ScreenMode::BorderlessFullScreen,
                                                  Engine::ScreenMode::Windowed};
    std::vector<int> fpsLimitList{-1, 60, 30};
    std::vector<std::string> languageList;  // Left empty, all that the content has.

private:
    void OnCreated() override;
    void OnStarted() override { InitializeSettings(); }

    using Settings = std::map<std::string, Engine::Preferences::Value, std::less<>>;

    void PrepareLanguageList();
    void RestoreResolution();
    Settings GeneralSettings() const;
    Settings AudioSettings() const;
    void TakeAsStored(const Settings& settings) const;
    void StoreChanged(const Settings& settings) const;

    Engine::Ref<Orvex::VoidEventChannelSO> triggerOpenSettingWindowChannel;
    /// Raised when a change that the player made could not be stored, and holds only for this run.
    Engine::Ref<Orvex::VoidEventChannelSO> onSettingsNotStoredChannel;
    Engine::Ref<Orvex::GameSceneDataSO> gameSceneDataSO;
    bool isCanPause = false;

    // A value is its middle one, moved along the player's scale by up to the modifier's share of it.
    bool autoProceedDialogue = false;
    float dialogTypingSpeed = 50, dialogTypingModifier = 0.5f;
    int dialogRangeValue = 5;
    float dialogAutoContinueTime = 2.5f, dialogAutoContinueModifier = 0.75f;
    int dialogAutoContinueRangeValue = 3;
    Engine::Ref<Orvex::FloatEventChannelSO> onDialogSpeedChangeChannel;

    std::string defaultDateFormat = "dd-MM-yyyy";
    std::vector<Orvex::AspectRatioConfig> supportedAspectRatio;  // Left empty, every shape.
    int defaultFpsLimit = 60;
    std::string defaultLanguage = "English";
    std::vector<std::string> languageCultureList;  // By position in `languageList`.

    /// Each setting as it was last taken from the preferences or stored, so that only what the player changes since
    /// is written.
    mutable Settings stored;
};

}  // namespace Kelmor
