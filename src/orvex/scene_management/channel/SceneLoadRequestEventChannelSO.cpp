/*
 * Raises a scene request to its handlers, and then tells the plain listeners of the base channel,
 * who get no request. When nobody handles such requests it stops at a warning, and the base
 * listeners hear nothing either.
 */
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

ENGINE_REGISTER(SceneLoadRequestEventChannelSO);

void SceneLoadRequestEventChannelSO::Describe(Engine::Type<SceneLoadRequestEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action("LoadScene", &SceneLoadRequestEventChannelSO::LoadScene);
}

void SceneLoadRequestEventChannelSO::RaiseEvent(SceneLoadRequest request) const {
    if (!request.scene) {
        DebugManager::LogError("Null location is requested. Please make sure the scene data is assigned.", this);
    }
    if (OnLoadingRequested.IsEmpty()) {
        return DebugManager::LogWarning(
            "A Scene loading was requested, but nobody picked it up. Check why there is no SceneLoader already "
            "present, and make sure it's listening on this Load Event channel.",
            this);
    }
    // Goes out by const reference, so a handler that needs the request after this call has to keep
    // a copy.
    OnLoadingRequested.Raise(request);
    BaseEventChannelSO::RaiseEvent();
}

void SceneLoadRequestEventChannelSO::RaiseAutoResolveEvent(SceneLoadRequest request) const {
    // Without a scene nothing is raised, and whoever waits for the callback goes on at once.
    if (!request.scene) return request.callback();
    RaiseEvent(std::move(request));
}

}  // namespace Orvex
