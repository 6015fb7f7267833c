/*
 * Turns key presses into cheat windows and a faster clock, and carries a picked first day into the
 * settings of the next game. At the start it gives each cheat entry its button; OnUpdate then
 * watches the keys, provided the configuration read in OnCreated allows cheats.
 * OpenDayPickerWindow stores a callback, and OnDayPicked writes the settings before calling it.
 * When a scene is unloaded, ResetState and ResetCheatState undo these choices.
 */
#include "kelmor/cheat_window/CheatManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "kelmor/cheat_window/DayPickerWindow.h"
#include "kelmor/main_menu/StartGameSettings.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"

namespace Kelmor {

using Engine::Key;
using SceneListener = Orvex::SceneDataEventChannelSO::Listener;

namespace {

constexpr float FAST_TIME_SCALE = 5;

struct Shared {
    Engine::Ref<CheatManager> instance;
};

}  // namespace

ENGINE_REGISTER(CheatManager);

void CheatManager::Describe(Engine::Type<CheatManager>& type) {
    using Self = CheatManager;
    // unloadSceneChannel is not Required, so it may be empty, and OnCreated and OnDestroyed both
    // test it.
    type.Required("dayCheatEnabledIndicator", &Self::dayCheatEnabledIndicator)
        .Required("mainMenuCheatWindow", &Self::mainMenuCheatWindow)
        .Required("gameplayCheatWindow", &Self::gameplayCheatWindow)
        .Required("dayPickerWindow", &Self::dayPickerWindow)
        .Field("unloadSceneChannel", &Self::unloadSceneChannel)
        .Required("gameLocationSceneData", &Self::gameLocationSceneData)
        .Required("cheatEntryPrefab", &Self::cheatEntryPrefab)
        .Required("mainMenuCheatParent", &Self::mainMenuCheatParent)
        .Required("gameplayCheatParent", &Self::gameplayCheatParent)
        .Field("cheatEntries", &Self::cheatEntries)
        .Action("ToggleCheat", &Self::ToggleCheat)
        .Action("ToggleCheatDay", &Self::ToggleCheatDay)
        .Action("SpeedUp", &Self::SpeedUp);
}

Engine::Ref<CheatManager> CheatManager::Instance() {
    return Engine::Service<Shared>().instance;
}

void CheatManager::OnCreated() {
    gameConfigCheatEnabled = Orvex::StartGameConfigurationSO::IsCheatEnabled();
    Engine::Service<Shared>().instance = this;
    if (!unloadSceneChannel) return;
    // Two listeners share the channel: the first acts whichever scene is left, the second has to
    // know which one it was. OnDestroyed must remove the same pair.
    unloadSceneChannel->RegisterListener(Engine::Callback<>{this, &CheatManager::ResetState});
    unloadSceneChannel->RegisterListener(SceneListener{this, &CheatManager::ResetCheatState});
}

void CheatManager::OnDestroyed() {
    if (!unloadSceneChannel) return;
    unloadSceneChannel->RemoveListener(Engine::Callback<>{this, &CheatManager::ResetState});
    unloadSceneChannel->RemoveListener(SceneListener{this, &CheatManager::ResetCheatState});
}

void CheatManager::InitializeCheatEntries() {
    // The loop needs a reference, because InitializeClickCallback binds the address of the element
    // itself. A copy would leave the button bound to an object that is gone, and so could growing
    // the vector after this loop.
    for (CheatEntrySettings& settings : cheatEntries) {
        settings.CreateCheatEntry(cheatEntryPrefab, *mainMenuCheatParent, *gameplayCheatParent);
        settings.InitializeClickCallback();
    }
}

void CheatManager::OnUpdate() {
    const auto& input = Engine::Service<Engine::Input>();
    if (!gameConfigCheatEnabled || !input.IsHeld(Key::LeftCtrl) || !input.IsHeld(Key::LeftShift)) return;
    // If both keys go down in one frame, only G takes effect.
    if (input.WentDown(Key::G)) {
        ToggleCheat();
    } else if (input.WentDown(Key::L)) {
        // At scale 1 this gives 5; at any other scale, 5 included, it goes back to 1.
        SpeedUp(Engine::Time::Scale() == 1 ? FAST_TIME_SCALE : 1);
    }
}

void CheatManager::ToggleCheat() const {
    const bool isInBooth = gameLocationSceneData == Orvex::SceneLoader::CurrentLoadedScene();
    (isInBooth ? gameplayCheatWindow : mainMenuCheatWindow)->ToggleOpenWindow();
}

void CheatManager::SpeedUp(float scale) const {
    Engine::Time::SetScale(scale);
}

void CheatManager::SetDayCheat(bool isOn) {
    isDayCheatEnabled = isOn;
    dayCheatEnabledIndicator->SetActive(isOn);
}

void CheatManager::OpenDayPickerWindow(Engine::Callback<bool> callback) {
    onDayPickedCallback = std::move(callback);
    dayPickerWindow->OpenWindow({this, &CheatManager::OnDayPicked});
}

void CheatManager::OnDayPicked(int day, bool showProlog) const {
    // The day and the prologue choice arrived as copies, so the window can reset its dropdown and
    // toggle on closing without changing them.
    dayPickerWindow->CloseWindow();
    StartGameSettings& settings = StartGameSettings::Current();
    settings.isLoadGame = false;
    settings.customStartDay = true;
    settings.startOnDay = day;
    onDayPickedCallback(showProlog);
}

void CheatManager::ResetState() {
    SetDayCheat(false);
    mainMenuCheatWindow->CloseWindow();
    gameplayCheatWindow->CloseWindow();
}

void CheatManager::ResetCheatState(const Engine::Ref<Orvex::GameSceneDataSO>& leftScene) const {
    // A day picked in another scene, such as the main menu, must outlast the unloading of that
    // scene, so the first day goes back to 1 only when the game location itself is left.
    if (leftScene != gameLocationSceneData) return;
    StartGameSettings& settings = StartGameSettings::Current();
    settings.customStartDay = false;
    settings.startOnDay = 1;
}

}  // namespace Kelmor
