/*
 * Wires the title screen's buttons to the ways into play. A new game may pass through the day
 * picker and the prolog cutscene before it reaches StartGame, a saved one goes through the load
 * window to LoadGame, and the challenge starts directly. All three paths end in PrepareToPlay,
 * which locks the buttons and announces the mode, and then request the same gameplay scene. What
 * the buttons show is worked out again whenever a scene becomes ready or the game mode changes.
 */
#include "kelmor/main_menu/MainMenuManager.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cheat_window/CheatManager.h"
#include "kelmor/gallery/GalleryWindow.h"
#include "kelmor/main_menu/LoadWindow.h"
#include "kelmor/main_menu/StartGameSettings.h"
#include "kelmor/ui/view/BlinkUIBehaviour.h"
#include "orvex/save_system/PreferenceStorage.h"
#include "orvex/save_system/SaveLoadEventChannelSO.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/ui/EventSystemUtils.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Kelmor {

using Orvex::SceneLoader;
using Orvex::StartGameConfigurationSO;

namespace {

// Names a stored preference, so a new spelling would make the extras button blink again for
// players who have already clicked it.
constexpr const char* EXTRA_CLICKED_KEY = "Extra Clicked";
constexpr float SAVE_POLL_INTERVAL = 0.1f;  // seconds

// The source is taken by value so that it lives as long as the routine, which outlasts the call
// that starts it. The flag is tested before the first wait, so a save that is already read
// completes the task without a delay. The wait is unscaled and goes on even if game time is
// stopped.
Engine::Routine CompleteOnceSaveIsRead(Engine::TaskSource source) {
    while (StartGameSettings::Current().isLoadingSaveData) co_await Engine::Wait::UnscaledSeconds(SAVE_POLL_INTERVAL);
    source.Complete(1);
}

}  // namespace

ENGINE_REGISTER(MainMenuManager);

void MainMenuManager::Describe(Engine::Type<MainMenuManager>& type) {
    using Self = MainMenuManager;
    // The references registered as plain fields (exitButton, prologCutscene, mainMenuAnimator) are
    // tested for null before use. The required ones are used without a test, so making one
    // optional means adding a check wherever it is used.
    type.Required("startGameButton", &Self::startGameButton)
        .Required("loadGameButton", &Self::loadGameButton)
        .Required("quitGameButton", &Self::quitGameButton)
        .Required("extrasButton", &Self::extrasButton)
        .Required("settingButton", &Self::settingButton)
        .Required("challengeButton", &Self::challengeButton)
        .Field("exitButton", &Self::exitButton)
        .Required("extrasButtonBlink", &Self::extrasButtonBlink)
        .Field("startGameTextHelper", &Self::startGameTextHelper)
        .Required("quitPromptData", &Self::quitPromptData)
        .Required("quitPromptWindow", &Self::quitPromptWindow)
        .Required("loadWindow", &Self::loadWindow)
        .Required("extrasWindow", &Self::extrasWindow)
        .Required("startNewGameChannel", &Self::startNewGameChannel)
        .Required("sceneReadyChannel", &Self::sceneReadyChannel)
        .Required("sceneLoadRequestEventChannelSO", &Self::sceneLoadRequestEventChannelSO)
        .Required("gameSceneData", &Self::gameSceneData)
        .Required("cutsceneLoadRequestChannel", &Self::cutsceneLoadRequestChannel)
        .Field("prologCutscene", &Self::prologCutscene)
        .Required("startDefaultModeChannel", &Self::startDefaultModeChannel)
        .Required("startChallengeModeChannel", &Self::startChallengeModeChannel)
        .Required("challengeModeVariable", &Self::challengeModeVariable)
        .Field("mainMenuAnimator", &Self::mainMenuAnimator)
        .Field("mobileAnimationTrigger", &Self::mobileAnimationTrigger)
        .Action("OpenPromptQuitGame", &Self::OpenPromptQuitGame);
}

void MainMenuManager::OnCreated() {
    // Locked until Initialize has found out whether there is a slot to load.
    loadGameButton->SetInteractable(false);
    sceneReadyChannel->RegisterListener(Engine::Callback<>(this, &MainMenuManager::Initialize));
    StartGameConfigurationSO::OnGameModeChange().Add({this, &MainMenuManager::UpdateButtonState});
}

void MainMenuManager::OnStarted() {
    startGameButton->onClick.AddListener({this, &MainMenuManager::NewGame});
    loadGameButton->onClick.AddListener({this, &MainMenuManager::OpenLoadWindow});
    quitGameButton->onClick.AddListener({this, &MainMenuManager::OpenPromptQuitGame});
    // Two listeners share this button: one ends the blinking and remembers the click, the other
    // opens the window.
    extrasButton->onClick.AddListener({this, &MainMenuManager::MarkExtrasClicked});
    extrasButton->onClick.AddListener({this, &MainMenuManager::OpenExtras});
    challengeButton->onClick.AddListener({this, &MainMenuManager::PlayChallengeMode});
}

void MainMenuManager::OnDestroyed() {
    // Both listeners must go with the component, since the channel and the mode event are not its
    // own and would go on calling it.
    sceneReadyChannel->RemoveListener(Engine::Callback<>(this, &MainMenuManager::Initialize));
    StartGameConfigurationSO::OnGameModeChange().Remove({this, &MainMenuManager::UpdateButtonState});
}

void MainMenuManager::Initialize() {
    UpdateButtonState();
    PlayMainMenuAnimation();
    StartGameSettings& settings = StartGameSettings::Current();
    // These settings last for the whole run, so flags set for an earlier load would otherwise
    // still stand when the title screen comes back.
    settings.isLoadGame = settings.isLoadingSaveData = false;
    // Asking also lists the slots, which a new game needs in order to choose its own.
    loadGameButton->SetInteractable(Orvex::SaveSystemManager::IsSaveSlotExist());
}

void MainMenuManager::UpdateButtonState() {
    const bool isExpo = StartGameConfigurationSO::IsExpoBuild();
    // A demo and an exhibition build both lack the extras, but only the exhibition build goes on
    // to swap loading for the challenge below.
    const bool hasExtras = !StartGameConfigurationSO::IsDemoMode() && !isExpo;
    extrasButton->GetObject().SetActive(hasExtras);
    // MarkExtrasClicked stores 1 under this key, so the button blinks on each visit until its
    // first click.
    if (hasExtras && Orvex::PreferenceStorage::GetInt(EXTRA_CLICKED_KEY) == 0) extrasButtonBlink->StartBlink();
    // Hidden in every mode. The prompt can still be opened through the action registered in
    // Describe.
    quitGameButton->GetObject().SetActive(false);
    challengeButton->GetObject().SetActive(isExpo);
    if (!isExpo) return;

    loadGameButton->GetObject().SetActive(false);
    // The label is looked for among the button's children, and a button without one just keeps its
    // look.
    if (auto* label = startGameButton->GetObject().GetComponentInChildren<Engine::Text>()) {
        label->SetTerm(startGameTextHelper.GetKey());
    }
}

void MainMenuManager::PlayMainMenuAnimation() {
    if (!mainMenuAnimator) return;
    mainMenuAnimator->SetEnabled(true);
    mainMenuAnimator->SetTrigger(mobileAnimationTrigger);
}

// The challenge's button too: a click on it while another way into play fades out would start that one in the
// challenge's configuration.
void MainMenuManager::DisableInput() {
    Orvex::EventSystemUtils::UnselectFromEventSystem();
    for (const auto& button :
         {startGameButton, loadGameButton, quitGameButton, extrasButton, settingButton, challengeButton}) {
        button->SetInteractable(false);
    }
    // Kept out of the list above because it may be null.
    if (exitButton) exitButton->SetInteractable(false);
}

void MainMenuManager::NewGame() {
    // There may be no cheat manager at all, in which case the game goes straight to the prolog.
    if (const auto cheats = CheatManager::Instance(); cheats && cheats->IsDayCheatEnabled()) {
        cheats->OpenDayPickerWindow({this, &MainMenuManager::OnDayPicked});
    } else {
        ShowPrologCutscene();
    }
}

// Only the choice about the prolog arrives here. The day itself travels in StartGameSettings,
// which the picker writes.
void MainMenuManager::OnDayPicked(bool showProlog) {
    if (showProlog) {
        ShowPrologCutscene();
    } else {
        StartGame();
    }
}

void MainMenuManager::ShowPrologCutscene() {
    // Without a cutscene the game starts at once, and StartGame does the locking through
    // PrepareToPlay.
    if (!prologCutscene) return StartGame();
    // StartGame locks the buttons too, but here it runs only as the cutscene's callback, and until
    // then a second click could start another way into play.
    DisableInput();
    // Set before the request, so that it already holds when the cutscene unloads. PrepareToPlay
    // takes it back once the callback reaches StartGame.
    SceneLoader::SetKeepMusicOnCutsceneUnloaded(true);
    cutsceneLoadRequestChannel->RaiseEvent({.scene = prologCutscene, .callback = {this, &MainMenuManager::StartGame}});
}

void MainMenuManager::StartGame() {
    // Comes before the new game is announced, so that its listeners find the challenge variable
    // and the default mode already in place.
    PrepareToPlay(false);
    startNewGameChannel->RaiseEvent({.immediateInvokeCallback = true});
    sceneLoadRequestEventChannelSO->LoadScene(gameSceneData.Get());
}

void MainMenuManager::OpenLoadWindow() {
    // Before the window reads a save, whose assets must be those of the default databases.
    startDefaultModeChannel->RaiseEvent();
    // LoadGame is handed over as a callback, so the title screen stays usable until the window
    // calls it.
    loadWindow->OpenWindow({this, &MainMenuManager::LoadGame});
}

void MainMenuManager::LoadGame() {
    PrepareToPlay(false);
    // The request carries a task that ends when isLoadingSaveData turns false, which keeps the
    // gameplay scene from starting on a half-read save.
    sceneLoadRequestEventChannelSO->RaiseEvent({.scene = gameSceneData, .asyncTask = WaitLoadingSaveFileAsync()});
}

void MainMenuManager::PlayChallengeMode() {
    PrepareToPlay(true);
    // Unlike StartGame, this does not raise startNewGameChannel. The challenge is announced only
    // by its variable and its own mode channel.
    sceneLoadRequestEventChannelSO->LoadScene(gameSceneData.Get());
}

void MainMenuManager::PrepareToPlay(bool isChallenge) {
    DisableInput();
    SceneLoader::SetKeepMusicOnCutsceneUnloaded(false);
    // Written before the mode channel is raised, so that a listener reading the variable sees the
    // new mode and not the last one.
    challengeModeVariable->SetValue(isChallenge);
    (isChallenge ? startChallengeModeChannel : startDefaultModeChannel)->RaiseEvent();
}

Engine::Task MainMenuManager::WaitLoadingSaveFileAsync() {
    Engine::TaskSource source;
    // The task must be taken before the source is moved into the routine, as the local source is
    // not to be used after that.
    Engine::Task task = source.GetTask();
    StartRoutine(CompleteOnceSaveIsRead(std::move(source)));
    return task;
}

void MainMenuManager::OpenExtras() {
    extrasWindow->OpenWindow();
}

void MainMenuManager::MarkExtrasClicked() {
    extrasButtonBlink->StopBlink();
    // Any value but 0 keeps UpdateButtonState from starting the blink again.
    Orvex::PreferenceStorage::SetPreference(EXTRA_CLICKED_KEY, 1);
}

void MainMenuManager::OpenPromptQuitGame() {
    // Nothing quits here. QuitGame runs only if the prompt calls it back.
    quitPromptWindow->OpenWindow(quitPromptData, {this, &MainMenuManager::QuitGame}, nullptr, true);
}

void MainMenuManager::QuitGame() {
    Engine::App().Quit();
}

}  // namespace Kelmor
