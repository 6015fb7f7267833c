#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/utility/value/Pair.h"

namespace Orvex {

class BoolEventChannelSO;
class FadeEventChannelSO;
class LoadingScreenEventChannelSO;
class MusicPlayerEventChannelSO;
class SceneDataEventChannelSO;

/// Performs every change of scene, behind a fade. One main scene is loaded at a time, beside the scenes that its kind
/// depends on. Diaries and cutscenes are overlays, which come and go on top of it.
///
/// One load and one overlay unload can run at once. A request for a second of either is dropped.
class SceneLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneLoader>& type);

    /// The main scene, which is never an overlay. None before the first has loaded.
    static GameSceneDataSO* CurrentLoadedScene();
    static bool CheckIfSceneLoaded(const GameSceneDataSO& gameScene);

    /// Unless its switch is on, unloading an overlay starts the main scene's music again.
    static void SetKeepMusicOnCutsceneUnloaded(bool keepMusic);
    static void SetKeepMusicOnDiaryUnloaded(bool keepMusic);

    bool IsLoading() const { return load != nullptr; }
    bool IsUnloading() const { return unload != nullptr; }

    void ExitGame();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    using SceneList = std::vector<Engine::Ref<GameSceneDataSO>>;
    using DependencyTable = std::vector<Pair<GameSceneDataSO::SceneType, SceneList>>;

    /// A request being served. Its fade calls back to it, and so to nothing once it is over.
    struct Operation : Engine::Tracked {
        explicit Operation(SceneLoadRequest request) : request(std::move(request)) {}

        SceneLoadRequest request;
        bool hasFadedOut = false;  // It asked for the screen dark, and so clears it when it ends.
    };

    template <class Visit>
    void ForEachBinding(Visit visit);

    // The requests.
    void LoadLocation(const SceneLoadRequest& request);
    void LoadMenu(const SceneLoadRequest& request);
    void LoadAdditiveScene(const SceneLoadRequest& request);
    void LoadDiary(const SceneLoadRequest& request);
    void LoadCutscene(const SceneLoadRequest& request);
    void UnloadDiary(const SceneLoadRequest& request);
    void UnloadCutscene(const SceneLoadRequest& request);
    void StartDummyLoading(float loadingDuration, bool instantOffLoading, Engine::Callback<> callback);

    // Main and additive scenes.
    bool BeginLoad(SceneLoadRequest request, bool mayShowLoading = true);
    Engine::Routine LoadScene(bool unloadPrevious);
    void UnloadSceneDependency(GameSceneDataSO::SceneType sceneType);
    void LoadSceneDependency(GameSceneDataSO::SceneType sceneType);
    void UnloadPreviousScene();
    void OnNewSceneLoaded(Engine::Ref<GameSceneDataSO> mainScene);

    // Overlays.
    Engine::Routine LoadOverlay(bool continuePreviousMusic);
    void OnSceneLoaded(bool continuePreviousMusic);
    void BeginUnload(SceneLoadRequest request, bool mayShowLoading);
    Engine::Routine UnloadOverlay(Engine::Callback<> loadCallback, bool keepMusic);
    void OnSceneUnloaded(const Engine::Callback<>& loadCallback, bool keepMusic);

    // Shared steps.
    void UnloadScene(const GameSceneDataSO& scene, Engine::Callback<> onUnloaded = {});
    void StartFadingScreen(Operation& operation);
    void ShowLoadingScreen(const SceneLoadRequest& request, bool isActive) const;
    void ToggleLoadingScreen(bool isActive) const;
    void FadeIn(bool hasFadedOut);
    void Announce(const SceneDataEventChannelSO& channel, const Engine::Ref<GameSceneDataSO>& scene) const;

    Engine::Ref<SceneLoadRequestEventChannelSO> loadLocationChannel;
    Engine::Ref<SceneLoadRequestEventChannelSO> loadMenuChannel;
    Engine::Ref<SceneLoadRequestEventChannelSO> loadAdditiveSceneChannel;
    Engine::Ref<SceneLoadRequestEventChannelSO> loadDiaryChannel;
    Engine::Ref<SceneLoadRequestEventChannelSO> unloadDiaryChannel;
    Engine::Ref<SceneLoadRequestEventChannelSO> loadCutsceneChannel;
    Engine::Ref<SceneLoadRequestEventChannelSO> unloadCutsceneChannel;
    Engine::Ref<LoadingScreenEventChannelSO> dummyLoadingScreenChannel;

    Engine::Ref<BoolEventChannelSO> toggleLoadingScreenChannel;
    Engine::Ref<MusicPlayerEventChannelSO> musicPlayerChannel;
    Engine::Ref<SceneDataEventChannelSO> onSceneReadyChannel;
    Engine::Ref<SceneDataEventChannelSO> onSceneUnloadedChannel;
    Engine::Ref<FadeEventChannelSO> fadeRequestChannel;

    // What to load and to unload before a scene of a kind. Only the first entry for a kind counts.
    DependencyTable sceneDependeciesToLoadList;
    DependencyTable sceneDependeciesToUnloadList;
    bool showLoadingOnDiary = true;
    bool showLoadingOnCutscene = true;
    float fadeDuration = 0.5f;  // seconds

    std::unique_ptr<Operation> load;
    std::unique_ptr<Operation> unload;
    SceneList overlays;  // Loaded, and not yet asked to leave.
    // Of the latest load of each kind, kept for its unload.
    Engine::Callback<> diaryCallback;
    Engine::Callback<> cutsceneCallback;
};

}  // namespace Orvex
