/*
 * Counts seconds without input and acts on them: in a game it warns and then requests the title
 * scene, and on the title it fades into a trailer. Scene events choose through
 * UpdateTimerActiveState which of two countdowns is armed, and both share one timer. Input goes
 * through ResetTimer, which zeroes the timer, hides the warning and ends a running trailer. The
 * end of the film takes the same way, since ResetTimer is the callback handed to the trailer
 * controller.
 */
#include "orvex/exhibition/ExpoManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "orvex/audio/SoundManager.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/exhibition/TrailerController.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/ui/IWindow.h"
#include "orvex/ui/cursor/CursorController.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Orvex {
namespace {

using namespace Engine;
using Build = StartGameConfigurationSO;

constexpr float FADE_DURATION = 0.5f;  // seconds

// Pointer motion counts as well, so moving the mouse without a click keeps a countdown from
// running out.
bool IsDetectInput() {
    const Input& input = Service<Input>();
    return input.AnyWentDown() || input.PointerMotion() != Vec2(0);
}

}  // namespace

ENGINE_REGISTER(ExpoManager);

void ExpoManager::Describe(Type<ExpoManager>& type) {
    using Self = ExpoManager;
    type.Required("mainMenuScene", &Self::mainMenuScene)
        .Required("sceneLoadRequestEventChannel", &Self::sceneLoadRequestEventChannel)
        .Required("sceneReadyChannel", &Self::sceneReadyChannel)
        .Required("requestUnloadCutsceneChannel", &Self::requestUnloadCutsceneChannel)
        .Required("onSceneUnloadedChannel", &Self::onSceneUnloadedChannel)
        .Field("warningTime", &Self::warningTime)
        .Required("warningWindow", &Self::warningWindow)
        .Required("timerExitText", &Self::timerExitText)
        .Required("isDisableWarningTimer", &Self::isDisableWarningTimer)
        .Field("trailerController", &Self::trailerController)
        .Required("fadeEventChannel", &Self::fadeEventChannel)
        .Required("toggleLoadingScreenChannel", &Self::toggleLoadingScreenChannel)
        .Field("onTrailerStart", &Self::onTrailerStart)
        .Field("onTrailerEnd", &Self::onTrailerEnd);
}

bool ExpoManager::IsPlayingTrailer() const {
    return trailerController && trailerController->isPlayingTrailer;
}

void ExpoManager::OnCreated() {
    sceneReadyChannel->RegisterListener(SceneDataEventChannelSO::Listener(this, &ExpoManager::OnSceneReady));
    onSceneUnloadedChannel->RegisterListener(Callback<>(this, &ExpoManager::OnSceneUnloaded));
}

void ExpoManager::OnStarted() {
    // The controller comes first because it clears isPlayingTrailer. With the flag still set,
    // ResetTimer would begin the fade and music of StopTrailer.
    if (trailerController) trailerController->StopTrailer();
    UpdateTimerActiveState();
    ResetTimer();
}

void ExpoManager::OnUpdate() {
    // A running trailer counts as active although PlayTrailer has disarmed its countdown; without
    // that, input could not end it.
    if (!Build::IsExpoBuild() || !IsTimerActive()) return;
    if (IsDetectInput()) return ResetTimer();
    UpdateIdleTimer();
    UpdateTrailerTimer();
}

void ExpoManager::OnDestroyed() {
    sceneReadyChannel->RemoveListener(SceneDataEventChannelSO::Listener(this, &ExpoManager::OnSceneReady));
    onSceneUnloadedChannel->RemoveListener(Callback<>(this, &ExpoManager::OnSceneUnloaded));
    if (Build::DeleteSaveOnQuit()) SaveSystemManager::DeleteAllSaveData();
}

void ExpoManager::OnSceneReady(const Ref<GameSceneDataSO>& sceneData) {
    currentActiveScene = sceneData;
    if (sceneData == mainMenuScene && Build::DisableSave()) SaveManager::IsExpoMode() = true;
    UpdateTimerActiveState();
}

void ExpoManager::OnSceneUnloaded() {
    currentActiveScene = SceneLoader::CurrentLoadedScene();
    UpdateTimerActiveState();
}

void ExpoManager::UpdateTimerActiveState() {
    // With either scene unknown, the flags keep their last values until a later call.
    if (!SceneLoader::CurrentLoadedScene() || !currentActiveScene) return;
    // The loader's scene decides, so a cutscene laid over the title still counts as the title. At
    // most one of the two flags ends up true.
    const bool isOnTitle = mainMenuScene == SceneLoader::CurrentLoadedScene();
    isMainMenuTimer = !isOnTitle;
    isTrailerTimer = isOnTitle && Build::IsShowTrailer() && trailerController && trailerController->HasTrailer();
}

void ExpoManager::ResetTimer() {
    timer = 0;
    HideWarningWindow();
    if (IsPlayingTrailer()) StopTrailer();
}

void ExpoManager::UpdateIdleTimer() {
    if (!isMainMenuTimer || isDisableWarningTimer->GetBoolValue()) return;
    timer += Time::Delta();
    if (timer < Build::GetIdleTime()) return;

    // With an idle time of 60 and a warning of 5, a timer of 62.3 leaves 2.7 and shows 3. At 65.1
    // the rest is -0.1, and the title is requested.
    const float timeLeft = Build::GetIdleTime() + warningTime - timer;
    ShowWarningWindow(RoundToInt(timeLeft));
    if (timeLeft >= 0) return;
    GotoMainMenu();
    // Disarmed at once, or the countdown would start afresh while the title is still loading.
    isMainMenuTimer = false;
    ResetTimer();
}

void ExpoManager::ShowWarningWindow(int timeLeft) const {
    warningWindow->OpenWindow(nullptr, nullptr, true);
    timerExitText->SetText(std::to_string(timeLeft));
}

void ExpoManager::HideWarningWindow() const {
    warningWindow->CloseWindow(true);
}

void ExpoManager::GotoMainMenu() const {
    UnloadActiveCutscene();
    sceneLoadRequestEventChannel->RaiseEvent({.scene = mainMenuScene});
}

void ExpoManager::UnloadActiveCutscene() const {
    if (currentActiveScene && currentActiveScene->sceneType == GameSceneDataSO::SceneType::Cutscene) {
        requestUnloadCutsceneChannel->RaiseEvent(currentActiveScene);
    }
}

void ExpoManager::UpdateTrailerTimer() {
    if (!isTrailerTimer || IsPlayingTrailer()) return;
    timer += Time::Delta();
    if (timer >= Build::GetTrailerIdleTime()) PlayTrailer();
}

void ExpoManager::PlayTrailer() {
    onTrailerStart.Invoke();
    CursorController::SetCursorVisible(false);
    SoundManager::StopBgm();
    // No trailer is playing yet, so input during the fade is ignored unless a scene event arms a
    // countdown again.
    isTrailerTimer = false;
    timer = 0;  // A cutscene that unloads during the fade arms the countdown again.
    UnloadActiveCutscene();
    StartFadingOutInScreen(nullptr, {this, [this] {
                                         trailerController->PlayTrailer({this, &ExpoManager::ResetTimer});
                                     }});
}

void ExpoManager::StopTrailer() {
    onTrailerEnd.Invoke();
    CursorController::SetCursorVisible(true);
    // Cleared before the fade so that further input does not start a second one. The film itself
    // goes on until showTitle runs on the black screen.
    trailerController->isPlayingTrailer = false;
    const auto showTitle = [this] {
        trailerController->StopTrailer();
        SoundManager::PlayBGM(mainMenuScene->musicTrack);
    };
    // Arming the countdown waits until the picture is clear, so the fade does not count as idle
    // time.
    StartFadingOutInScreen({this, showTitle}, {this, &ExpoManager::UpdateTimerActiveState});
}

// Each step is wrapped so that the loading screen switches right after it, on for the first and
// off for the second. The wrapper copies the step, as the arguments are gone by the time the fade
// calls back.
void ExpoManager::StartFadingOutInScreen(Callback<> callback, Callback<> callbackFade) {
    const auto thenSetLoadingScreen = [this](const Callback<>& step, bool isShown) {
        return Callback<>(this, [=, this] {
            step();
            toggleLoadingScreenChannel->RaiseEvent(isShown);
        });
    };
    fadeEventChannel->FadeOutAndIn(FADE_DURATION, thenSetLoadingScreen(callback, true),
                                   thenSetLoadingScreen(callbackFade, false));
}

}  // namespace Orvex
