#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {

class BoolEventChannelSO;
class BoolVariableSO;
class FadeEventChannelSO;
class GameSceneDataSO;
class IWindow;
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;
class TrailerController;

/// Minds an unattended stand. When nobody plays, a game gives a warning and returns to the title screen, and the title
/// screen gives way to the trailer. It counts in scaled time, and only in an exhibition build.
class ExpoManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ExpoManager>& type);

    bool IsPlayingTrailer() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnSceneReady(const Engine::Ref<GameSceneDataSO>& sceneData);
    void OnSceneUnloaded();
    void UpdateTimerActiveState();
    bool IsTimerActive() const { return isMainMenuTimer || isTrailerTimer || IsPlayingTrailer(); }
    void ResetTimer();

    // The return to the title screen.
    void UpdateIdleTimer();
    void ShowWarningWindow(int timeLeft) const;
    void HideWarningWindow() const;
    void GotoMainMenu() const;
    void UnloadActiveCutscene() const;

    // The trailer.
    void UpdateTrailerTimer();
    void PlayTrailer();
    void StopTrailer();
    /// `callback` runs while the screen is black, and `callbackFade` once it is clear again.
    void StartFadingOutInScreen(Engine::Callback<> callback, Engine::Callback<> callbackFade);

    Engine::Ref<GameSceneDataSO> mainMenuScene;
    Engine::Ref<SceneLoadRequestEventChannelSO> sceneLoadRequestEventChannel;
    Engine::Ref<SceneDataEventChannelSO> sceneReadyChannel;
    Engine::Ref<SceneDataEventChannelSO> requestUnloadCutsceneChannel;
    Engine::Ref<SceneDataEventChannelSO> onSceneUnloadedChannel;
    float warningTime = 5;  // seconds
    Engine::Ref<IWindow> warningWindow;
    Engine::Ref<Engine::Text> timerExitText;
    Engine::Ref<BoolVariableSO> isDisableWarningTimer;
    Engine::Ref<TrailerController> trailerController;
    Engine::Ref<FadeEventChannelSO> fadeEventChannel;
    Engine::Ref<BoolEventChannelSO> toggleLoadingScreenChannel;
    Engine::WiredEvent onTrailerStart;
    Engine::WiredEvent onTrailerEnd;

    Engine::Ref<GameSceneDataSO> currentActiveScene;  // Unlike the loader's current scene, it may be an overlay.
    float timer = 0;                                  // Seconds without input, for whichever countdown is armed.
    bool isMainMenuTimer = false;
    bool isTrailerTimer = false;
};

}  // namespace Orvex
