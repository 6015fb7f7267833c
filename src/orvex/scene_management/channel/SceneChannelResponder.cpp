/*
 * Narrows a channel that carries scenes down to one scene, and fires a wired event when that one
 * comes through.
 */
#include "orvex/scene_management/channel/SceneChannelResponder.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(SceneChannelResponder);

void SceneChannelResponder::Describe(Engine::Type<SceneChannelResponder>& type) {
    type.Base<ChannelResponderOf>()
        .Field("sceneDataSO", &SceneChannelResponder::sceneDataSO)
        .Field("onEventMatch", &SceneChannelResponder::onEventMatch);
}

void SceneChannelResponder::PlayResponse(const Engine::Ref<GameSceneDataSO>& scene) {
    // An unset scene matches nothing, not even an announcement that carries none.
    if (sceneDataSO && sceneDataSO == scene) onEventMatch.Invoke();
}

}  // namespace Orvex
