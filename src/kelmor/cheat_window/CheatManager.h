#pragma once

#include <vector>

#include "kelmor/cheat_window/CheatEntry.h"

namespace Orvex {
class GameSceneDataSO;
class SceneDataEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class BaseWindow;
class DayPickerWindow;

/// The testers' panel. Where the build allows cheats, left Ctrl and Shift with G open it, and with L speed the game up.
class CheatManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CheatManager>& type);

    /// Empty until the persistent scene is there.
    static Engine::Ref<CheatManager> Instance();

    /// Opens or closes the window that goes with the current scene.
    void ToggleCheat() const;
    void SpeedUp(float scale) const;

    // The choice of a new game's first day. It is switched off whenever a scene is left.
    bool IsDayCheatEnabled() const { return isDayCheatEnabled; }
    void ToggleCheatDay() { SetDayCheat(!isDayCheatEnabled); }
    /// Calls back, with whether to show the prologue, once the start settings hold the day.
    void OpenDayPickerWindow(Engine::Callback<bool> callback);

protected:
    void OnCreated() override;
    void OnStarted() override { InitializeCheatEntries(); }
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void InitializeCheatEntries();
    void SetDayCheat(bool isOn);
    void OnDayPicked(int day, bool showProlog) const;
    void ResetState();
    void ResetCheatState(const Engine::Ref<Orvex::GameSceneDataSO>& leftScene) const;

    Engine::Ref<Engine::Object> dayCheatEnabledIndicator;
    Engine::Ref<BaseWindow> mainMenuCheatWindow;
    Engine::Ref<BaseWindow> gameplayCheatWindow;
    Engine::Ref<DayPickerWindow> dayPickerWindow;
    Engine::Ref<Orvex::SceneDataEventChannelSO> unloadSceneChannel;
    Engine::Ref<Orvex::GameSceneDataSO> gameLocationSceneData;
    Engine::Template<CheatEntry> cheatEntryPrefab;
    Engine::Ref<Engine::Object> mainMenuCheatParent;
    Engine::Ref<Engine::Object> gameplayCheatParent;
    std::vector<CheatEntrySettings> cheatEntries;

    Engine::Callback<bool> onDayPickedCallback;
    bool gameConfigCheatEnabled = false;
    bool isDayCheatEnabled = false;
};

}  // namespace Kelmor
