#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "kelmor/ui/window/PromptWindow.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
class BoolVariableSO;
class GameSceneDataSO;
class SaveLoadEventChannelSO;
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class BlinkUIBehaviour;
class GalleryWindow;
class LoadWindow;

/// The buttons of the title screen, and the three ways into play: a new game, a saved one, and an exhibition's
/// challenge. Each locks the buttons until the screen is loaded again.
class MainMenuManager : public Engine::Component {
public:
    static void Describe(Engine::Type<MainMenuManager>& type);

    void NewGame();
    void OnDayPicked(bool showProlog);
    void OpenLoadWindow();
    void PlayChallengeMode();
    void OpenExtras();
    void OpenPromptQuitGame();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// Whenever a scene becomes ready, also an overlay.
    void Initialize();
    void UpdateButtonState();
    void PlayMainMenuAnimation();
    void DisableInput();

    void ShowPrologCutscene();
    void StartGame();
    void LoadGame();
    void PrepareToPlay(bool isChallenge);
    /// Ends, with 1, once no save is being read.
    Engine::Task WaitLoadingSaveFileAsync();

    void MarkExtrasClicked();
    void QuitGame();

    Engine::Ref<Engine::Button> startGameButton;
    Engine::Ref<Engine::Button> loadGameButton;
    Engine::Ref<Engine::Button> quitGameButton;
    Engine::Ref<Engine::Button> extrasButton;
    Engine::Ref<Engine::Button> settingButton;
    Engine::Ref<Engine::Button> challengeButton;
    /// Optional: a way out that stands apart from the menu, as on a desktop, and is locked with it.
    Engine::Ref<Engine::Button> exitButton;
    Engine::Ref<BlinkUIBehaviour> extrasButtonBlink;
    /// The start button's label at exhibitions.
    Orvex::LocTextHelper startGameTextHelper{"UI/Start Game"};

    PromptData quitPromptData;
    Engine::Ref<PromptWindow> quitPromptWindow;
    Engine::Ref<LoadWindow> loadWindow;
    Engine::Ref<GalleryWindow> extrasWindow;

    Engine::Ref<Orvex::SaveLoadEventChannelSO> startNewGameChannel;
    Engine::Ref<Orvex::SceneDataEventChannelSO> sceneReadyChannel;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> sceneLoadRequestEventChannelSO;
    Engine::Ref<Orvex::GameSceneDataSO> gameSceneData;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> cutsceneLoadRequestChannel;
    Engine::Ref<Orvex::GameSceneDataSO> prologCutscene;

    Engine::Ref<Orvex::BaseEventChannelSO> startDefaultModeChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> startChallengeModeChannel;
    Engine::Ref<Orvex::BoolVariableSO> challengeModeVariable;

    Engine::Ref<Engine::Animator> mainMenuAnimator;
    std::string mobileAnimationTrigger = "Mobile";
};

}  // namespace Kelmor
