#pragma once

#include "engine/core/Task.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/scene_management/GameSceneDataSO.h"

namespace Orvex {

struct SceneLoadRequest {
    Engine::Ref<GameSceneDataSO> scene;
    bool fadeScreen = true;  // The scene loader fades whatever this says.
    bool showLoadingScreen = true;
    bool displayHUD = true;  // The scene loader switches none.
    /// Runs when a main scene is ready, but when an overlay has been unloaded again. A busy loader drops a request,
    /// and then it never runs.
    Engine::Callback<> callback;
    /// A main scene is not changed before this has ended.
    Engine::Task asyncTask;
    /// Loads a location even when it is the current one.
    bool forceLoad = false;
    /// Runs at once when the loader will not load the scene, for a caller that has locked something to wait for it.
    Engine::Callback<> onDropped;
};

/// Requests to load or to unload a scene, one asset for each kind of request.
///
///     loadCutsceneChannel->RaiseEvent({.scene = prologue, .callback = {this, &Menu::StartGame}});
class SceneLoadRequestEventChannelSO : public BaseEventChannelSO {
public:
    static void Describe(Engine::Type<SceneLoadRequestEventChannelSO>& type);

    /// With no handler it warns, and the callback does not run.
    void RaiseEvent(SceneLoadRequest request) const;
    /// For a scene that may be absent: then it only calls back.
    void RaiseAutoResolveEvent(SceneLoadRequest request) const;
    void LoadScene(GameSceneDataSO* gameScene) const { RaiseEvent({.scene = gameScene}); }

    /// The handlers, which add and remove themselves.
    Engine::Event<const SceneLoadRequest&> OnLoadingRequested;
};

}  // namespace Orvex
