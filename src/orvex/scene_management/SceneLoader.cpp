/*
 * Turns requests from the load and unload channels into scene changes behind a darkened screen.
 * One load and one unload can run at a time, each held as an Operation in load or unload; while
 * that is set, a further request of the same kind is turned away, not queued. A request starts the
 * fade, a routine waits for it and does the scene work, and a completion method clears the
 * operation, tells listeners, sees to the music and fades in. A new main scene replaces the one
 * before it, while diaries and cutscenes lie over it as overlays.
 */
#include "orvex/scene_management/SceneLoader.h"

#include <map>

#include "engine/reflect/Type.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Scenes.h"
#include "orvex/audio/MusicPlayerEventChannelSO.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/scene_management/channel/LoadingScreenEventChannelSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/Utils.h"

namespace Orvex {

using Engine::AllScenes;
using Engine::Callback;
using Engine::Log;
using Engine::Ref;
using Engine::Service;
using Engine::Wait;

namespace {

// Of the timed loading screen, in seconds.
constexpr float DUMMY_FADE_OUT_DURATION = 0.1f;
constexpr float DUMMY_FADE_IN_DURATION = 0.5f;

struct Shared {
    // Changed only in OnNewSceneLoaded, and null until the first main scene is in. Loading an
    // overlay leaves it as it is, which is how closing one finds the way back.
    Ref<GameSceneDataSO> currentLoadedScene;
    /// A record's variant follows the screen, which may have changed shape since the scene was loaded.
    std::map<const GameSceneDataSO*, std::string> loadedNames;
    // With these defaults, closing a cutscene raises the main scene's track again, while closing a
    // diary leaves the music alone.
    bool keepMusicOnCutsceneUnloaded = false;
    bool keepMusicOnDiaryUnloaded = true;
};

std::string LoadedName(const GameSceneDataSO& scene) {
    const auto& names = Service<Shared>().loadedNames;
    const auto entry = names.find(&scene);
    // A record loaded as its wide variant is still found under that name after the window turns
    // narrow; one with no entry gets the name for the screen as it is.
    return entry == names.end() ? scene.AssetPath() : entry->second;
}

void LoadNewScene(const GameSceneDataSO& scene, Callback<> onLoaded = {}) {
    Service<Shared>().loadedNames[&scene] = scene.AssetPath();
    AllScenes().Load(scene.AssetPath(), std::move(onLoaded));
}

Wait WaitOperations() {
    return Wait::Until([] { return !AllScenes().IsBusy(); });
}

// Returns a copy of the first list entered for that type, and ignores later entries for it.
// Without a match the result is empty; decltype does not evaluate table[0], so an empty table is
// fine.
template <class Table>
auto ListedFor(const Table& table, GameSceneDataSO::SceneType sceneType) {
    for (const auto& [listedType, scenes] : table) {
        if (listedType == sceneType) return scenes;
    }
    return decltype(table[0].value)();
}

}  // namespace

ENGINE_REGISTER(SceneLoader);

void SceneLoader::Describe(Engine::Type<SceneLoader>& type) {
    using Self = SceneLoader;
    type.Required("loadLocationChannel", &Self::loadLocationChannel)
        .Required("loadMenuChannel", &Self::loadMenuChannel)
        .Required("loadAdditiveSceneChannel", &Self::loadAdditiveSceneChannel)
        .Required("loadDiaryChannel", &Self::loadDiaryChannel)
        .Required("unloadDiaryChannel", &Self::unloadDiaryChannel)
        .Required("loadCutsceneChannel", &Self::loadCutsceneChannel)
        .Required("unloadCutsceneChannel", &Self::unloadCutsceneChannel)
        .Required("dummyLoadingScreenChannel", &Self::dummyLoadingScreenChannel)
        .Field("toggleLoadingScreenChannel", &Self::toggleLoadingScreenChannel)
        .Required("musicPlayerChannel", &Self::musicPlayerChannel)
        .Required("onSceneReadyChannel", &Self::onSceneReadyChannel)
        .Required("onSceneUnloadedChannel", &Self::onSceneUnloadedChannel)
        .Required("fadeRequestChannel", &Self::fadeRequestChannel)
        .Field("sceneDependeciesToLoadList", &Self::sceneDependeciesToLoadList)
        .Field("sceneDependeciesToUnloadList", &Self::sceneDependeciesToUnloadList)
        .Field("showLoadingOnDiary", &Self::showLoadingOnDiary)
        .Field("showLoadingOnCutscene", &Self::showLoadingOnCutscene)
        .Field("fadeDuration", &Self::fadeDuration)
        .Action("ExitGame", &Self::ExitGame);
}

GameSceneDataSO* SceneLoader::CurrentLoadedScene() {
    return Service<Shared>().currentLoadedScene.Get();
}

bool SceneLoader::CheckIfSceneLoaded(const GameSceneDataSO& gameScene) {
    return AllScenes().IsLoaded(LoadedName(gameScene));
}

void SceneLoader::SetKeepMusicOnCutsceneUnloaded(bool keepMusic) {
    Service<Shared>().keepMusicOnCutsceneUnloaded = keepMusic;
}

void SceneLoader::SetKeepMusicOnDiaryUnloaded(bool keepMusic) {
    Service<Shared>().keepMusicOnDiaryUnloaded = keepMusic;
}

void SceneLoader::ExitGame() {
    Engine::App().Quit();
    DebugManager::Log("Exit!");
}

// The single list of channels and handlers, walked by both OnEnabled and OnDisabled, so a channel
// added here is both joined and left. The handlers are built anew on each walk, so removal depends
// on equal callbacks comparing equal.
template <class Visit>
void SceneLoader::ForEachBinding(Visit visit) {
    using Handler = Callback<const SceneLoadRequest&>;
    visit(loadLocationChannel->OnLoadingRequested, Handler(this, &SceneLoader::LoadLocation));
    visit(loadMenuChannel->OnLoadingRequested, Handler(this, &SceneLoader::LoadMenu));
    visit(loadAdditiveSceneChannel->OnLoadingRequested, Handler(this, &SceneLoader::LoadAdditiveScene));
    visit(loadDiaryChannel->OnLoadingRequested, Handler(this, &SceneLoader::LoadDiary));
    visit(unloadDiaryChannel->OnLoadingRequested, Handler(this, &SceneLoader::UnloadDiary));
    visit(loadCutsceneChannel->OnLoadingRequested, Handler(this, &SceneLoader::LoadCutscene));
    visit(unloadCutsceneChannel->OnLoadingRequested, Handler(this, &SceneLoader::UnloadCutscene));
}

void SceneLoader::OnEnabled() {
    ForEachBinding([](auto& requests, const auto& handler) { requests.Add(handler); });
    dummyLoadingScreenChannel->RegisterListener({this, &SceneLoader::StartDummyLoading});
}

void SceneLoader::OnDisabled() {
    ForEachBinding([](auto& requests, const auto& handler) { requests.Remove(handler); });
    dummyLoadingScreenChannel->RemoveListener({this, &SceneLoader::StartDummyLoading});
}

// Main and additive scenes.

void SceneLoader::LoadLocation(const SceneLoadRequest& request) {
    // A request for the scene that is already current is answered at once, with no fade or reload,
    // unless forceLoad is set. During a load this shortcut is off, as the current scene may be
    // about to change, and BeginLoad drops the request.
    const bool isThereAlready = !IsLoading() && request.scene && request.scene == CurrentLoadedScene();
    if (isThereAlready && !request.forceLoad) return request.callback();
    if (BeginLoad(request)) StartRoutine(LoadScene(true));
}

void SceneLoader::LoadMenu(const SceneLoadRequest& request) {
    if (BeginLoad(request)) StartRoutine(LoadScene(true));
}

void SceneLoader::LoadAdditiveScene(const SceneLoadRequest& request) {
    if (BeginLoad(request)) StartRoutine(LoadScene(false));
}

// Callers start their routine only on true, since the routines read load, which is set here. The
// request comes by value because its flag is changed and the rest moved into the Operation.
bool SceneLoader::BeginLoad(SceneLoadRequest request, bool mayShowLoading) {
    const auto drop = [&request] {
        request.onDropped();
        return false;
    };
    if (IsLoading() || !request.scene) return drop();  // The channel has logged a missing record.
    if (!Engine::Scenes::Exists(request.scene->AssetPath())) {
        DebugManager::LogError(fmt::format("There is no scene '{}'.", request.scene->AssetPath()), request.scene.Get());
        return drop();
    }
    request.showLoadingScreen &= mayShowLoading;
    load = std::make_unique<Operation>(std::move(request));
    StartFadingScreen(*load);
    return true;
}

// Dependencies change first, then the previous scene goes, then the new one comes, and each stage
// waits for the last to end. An additive load skips the middle stage and keeps the current main
// scene.
Engine::Routine SceneLoader::LoadScene(bool unloadPrevious) {
    const SceneLoadRequest request = load->request;
    co_await request.asyncTask.Finished();
    Log::Guard(this, [&request] { request.asyncTask.Result(); });  // A fault is logged, and the load goes on.

    co_await Wait::Seconds(fadeDuration);
    UnloadSceneDependency(request.scene->sceneType);
    co_await WaitOperations();
    LoadSceneDependency(request.scene->sceneType);
    co_await WaitOperations();

    if (unloadPrevious) {
        co_await Wait::Seconds(fadeDuration);
        UnloadPreviousScene();
        // A forced reload unloads and loads the same record, so the unload has to be over first.
        co_await WaitOperations();
    }
    // An overlay's unload may still be waiting for its own fade, before it has given AllScenes any
    // work, so the waits above do not cover it.
    co_await Wait::Until([this] { return !IsUnloading(); });

    const Ref<GameSceneDataSO> mainScene = unloadPrevious ? request.scene : CurrentLoadedScene();
    LoadNewScene(*request.scene, {this, [this, mainScene] { OnNewSceneLoaded(mainScene); }});
}

void SceneLoader::UnloadSceneDependency(GameSceneDataSO::SceneType sceneType) {
    for (const auto& scene : ListedFor(sceneDependeciesToUnloadList, sceneType)) {
        if (scene && CheckIfSceneLoaded(*scene)) UnloadScene(*scene);
    }
}

void SceneLoader::LoadSceneDependency(GameSceneDataSO::SceneType sceneType) {
    for (const auto& scene : ListedFor(sceneDependeciesToLoadList, sceneType)) {
        if (scene && !CheckIfSceneLoaded(*scene)) LoadNewScene(*scene);
    }
}

// An overlay left behind would cover the next main scene, and call back into the one that is gone.
void SceneLoader::UnloadPreviousScene() {
    for (const auto& overlay : std::exchange(overlays, {})) UnloadScene(*overlay);
    diaryCallback = cutsceneCallback = nullptr;
    if (CurrentLoadedScene() && CheckIfSceneLoaded(*CurrentLoadedScene())) UnloadScene(*CurrentLoadedScene());
}

void SceneLoader::OnNewSceneLoaded(Ref<GameSceneDataSO> mainScene) {
    Announce(*onSceneUnloadedChannel, CurrentLoadedScene());
    Service<Shared>().currentLoadedScene = mainScene;
    if (mainScene) AllScenes().SetActiveScene(LoadedName(*mainScene));

    // Read first, because the Operation dies at the end of the next statement. With load cleared,
    // listeners of the ready channel and the callback can ask for another load, which would
    // otherwise be dropped.
    const bool hasFadedOut = load->hasFadedOut;
    const SceneLoadRequest request = std::exchange(load, nullptr)->request;
    ShowLoadingScreen(request, false);
    if (mainScene) musicPlayerChannel->RaiseEvent(mainScene->musicTrack, mainScene->isContinuePreviousMusic);
    Announce(*onSceneReadyChannel, mainScene);
    Log::Guard(this, request.callback);
    FadeIn(hasFadedOut);
}

// Overlays.

void SceneLoader::LoadDiary(const SceneLoadRequest& request) {
    if (!BeginLoad(request, showLoadingOnDiary)) return;
    // For an overlay the request's callback runs after the unload, not after the load. It is
    // stored only once BeginLoad has accepted, so a dropped request leaves an open diary's
    // callback in place.
    diaryCallback = request.callback;
    StartRoutine(LoadOverlay(false));
}

void SceneLoader::LoadCutscene(const SceneLoadRequest& request) {
    if (!BeginLoad(request, showLoadingOnCutscene)) return;
    cutsceneCallback = request.callback;
    StartRoutine(LoadOverlay(request.scene->isContinuePreviousMusic));
}

Engine::Routine SceneLoader::LoadOverlay(bool continuePreviousMusic) {
    co_await Wait::Seconds(fadeDuration);
    // OnSceneUnloaded makes the main scene active, which would take that place from an overlay
    // loaded before it.
    co_await Wait::Until([this] { return !IsUnloading(); });
    LoadNewScene(*load->request.scene, {this, [this, continuePreviousMusic] { OnSceneLoaded(continuePreviousMusic); }});
}

void SceneLoader::OnSceneLoaded(bool continuePreviousMusic) {
    const bool hasFadedOut = load->hasFadedOut;
    const SceneLoadRequest request = std::exchange(load, nullptr)->request;
    overlays.push_back(request.scene);
    AllScenes().SetActiveScene(LoadedName(*request.scene));
    ShowLoadingScreen(request, false);
    musicPlayerChannel->RaiseEvent(request.scene->musicTrack, continuePreviousMusic);
    FadeIn(hasFadedOut);
    Announce(*onSceneReadyChannel, request.scene);
}

void SceneLoader::UnloadDiary(const SceneLoadRequest& request) {
    if (IsUnloading()) return;
    BeginUnload(request, showLoadingOnDiary);
    // The callback is taken out so that it runs only once. The music flag is read now, so setting
    // it during the unload does not affect this one.
    StartRoutine(UnloadOverlay(std::exchange(diaryCallback, nullptr), Service<Shared>().keepMusicOnDiaryUnloaded));
}

void SceneLoader::UnloadCutscene(const SceneLoadRequest& request) {
    if (IsUnloading()) {
        return DebugManager::Log(fmt::format("Trying to unload cutscene {} while another scene is still unloading.",
                                             request.scene ? request.scene->Name() : ""));
    }
    BeginUnload(request, showLoadingOnCutscene);
    StartRoutine(
        UnloadOverlay(std::exchange(cutsceneCallback, nullptr), Service<Shared>().keepMusicOnCutsceneUnloaded));
}

void SceneLoader::BeginUnload(SceneLoadRequest request, bool mayShowLoading) {
    // Off the list, the scene is not unloaded a second time by a main load that runs meanwhile.
    std::erase(overlays, request.scene);
    request.showLoadingScreen &= mayShowLoading;
    auto operation = std::make_unique<Operation>(std::move(request));
    StartFadingScreen(*operation);  // Before it counts as running, so that it fades.
    // Moving the pointer leaves the Operation where it is, so the reference held by the fade's
    // callback stays valid.
    unload = std::move(operation);
}

Engine::Routine SceneLoader::UnloadOverlay(Callback<> loadCallback, bool keepMusic) {
    co_await Wait::Seconds(fadeDuration);
    const Ref<GameSceneDataSO> overlay = unload->request.scene;
    const Callback<> finish{this, [=, this] { OnSceneUnloaded(loadCallback, keepMusic); }};
    if (overlay && CheckIfSceneLoaded(*overlay)) {
        UnloadScene(*overlay, finish);
    } else {
        // Even with nothing to unload, finish must run, or unload would stay set, the screen dark
        // and later unloads refused.
        if (overlay) DebugManager::LogWarning("A scene that is not loaded cannot be unloaded.", overlay.Get());
        finish();
    }
}

void SceneLoader::OnSceneUnloaded(const Callback<>& loadCallback, bool keepMusic) {
    const SceneLoadRequest request = unload->request;
    const GameSceneDataSO* mainScene = CurrentLoadedScene();
    if (mainScene) AllScenes().SetActiveScene(LoadedName(*mainScene));
    Announce(*onSceneUnloadedChannel, request.scene);
    // Cleared before the callbacks, so that they can start another unload, and so that a load they
    // start fades for itself instead of counting on this one's dark.
    unload = nullptr;

    // A load that began meanwhile and wants the loading screen keeps it up, and hides it at its
    // own end.
    const bool isStillWanted = IsLoading() && load->request.showLoadingScreen;
    if (!isStillWanted) ShowLoadingScreen(request, false);
    if (mainScene && !keepMusic) musicPlayerChannel->RaiseEvent(mainScene->musicTrack, false);
    Log::Guard(this, request.callback);
    Log::Guard(this, loadCallback);
    FadeIn(true);
}

// The timed loading screen.

void SceneLoader::StartDummyLoading(float loadingDuration, bool instantOffLoading, Callback<> callback) {
    // Uses neither load nor unload, so it does not block scene requests. The wait runs from the
    // call, not from the end of the fade: with a duration of 2 the fade in begins at about 2
    // seconds, not 2.1.
    fadeRequestChannel->FadeOut(DUMMY_FADE_OUT_DURATION, {this, [this] { ToggleLoadingScreen(true); }});
    // The analyzer takes the null test on a callback's owner to mean that the captured this may be null.
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage)
    const auto finish = [=, this] {
        Log::Guard(this, callback);
        const Callback<> hide{this, [this] { ToggleLoadingScreen(false); }};
        if (instantOffLoading) hide();
        fadeRequestChannel->FadeIn(DUMMY_FADE_IN_DURATION, instantOffLoading ? nullptr : hide);
    };
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
    StartRoutine(Utils::WaitRoutine(loadingDuration, {this, finish}));
}

// Shared steps.

void SceneLoader::UnloadScene(const GameSceneDataSO& scene, Callback<> onUnloaded) {
    // The name is erased only after the unload, since CheckIfSceneLoaded needs it until then. The
    // lambda holds the record by reference, so the record must outlive the unload.
    const auto finish = [this, &scene, onUnloaded] {
        Service<Shared>().loadedNames.erase(&scene);
        if (scene.isUnloadAssetOnLeave)
            StartRoutine(Utils::WaitForEndOfFrameRoutine(&Engine::Atlas::ReleaseUnusedPages));
        onUnloaded();
    };
    AllScenes().Unload(LoadedName(scene), {this, finish});
}

// The fader counts, so that changes which follow one another show one fade out and one in. Within an unload the screen
// is dark already.
void SceneLoader::StartFadingScreen(Operation& operation) {
    if (IsUnloading()) return ShowLoadingScreen(operation.request, true);
    operation.hasFadedOut = true;
    fadeRequestChannel->FadeOut(fadeDuration,
                                {&operation, [this, &operation] { ShowLoadingScreen(operation.request, true); }});
}

void SceneLoader::ShowLoadingScreen(const SceneLoadRequest& request, bool isActive) const {
    // Tested for hiding too, so a request that did not ask for the screen does not switch it off.
    if (request.showLoadingScreen) ToggleLoadingScreen(isActive);
}

void SceneLoader::ToggleLoadingScreen(bool isActive) const {
    if (toggleLoadingScreenChannel) toggleLoadingScreenChannel->RaiseEvent(isActive);
}

// A load that began within an unload asked for no dark of its own, and takes over the unload's, which it clears when it
// ends.
void SceneLoader::FadeIn(bool hasFadedOut) {
    if (!hasFadedOut) return;
    // Say an unload fades out and a load begins within it, with hasFadedOut false. When the unload
    // ends, the flag is set and no fade in is sent; the load's end sends it, so one out is matched
    // by one in. A load begun before the unload has its own fade out, so both ends send a fade in.
    if (IsLoading() && !load->hasFadedOut) return void(load->hasFadedOut = true);
    fadeRequestChannel->FadeIn(fadeDuration);
}

// A listener that throws must leave neither the loader busy nor the screen dark.
void SceneLoader::Announce(const SceneDataEventChannelSO& channel, const Ref<GameSceneDataSO>& scene) const {
    Log::Guard(this, [&] { channel.RaiseEvent(scene); });
}

}  // namespace Orvex
