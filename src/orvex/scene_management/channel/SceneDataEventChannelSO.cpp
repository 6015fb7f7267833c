/*
 * Offers raising the channel as a named action, which takes a plain scene pointer and passes it on
 * as a reference.
 */
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(SceneDataEventChannelSO);

void SceneDataEventChannelSO::Describe(Engine::Type<SceneDataEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action(
        "RaiseEvent", [](SceneDataEventChannelSO& self, GameSceneDataSO* scene) { self.RaiseEvent(scene); });
}

}  // namespace Orvex
