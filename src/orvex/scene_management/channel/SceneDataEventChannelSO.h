#pragma once

#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/scene_management/GameSceneDataSO.h"

namespace Orvex {

/// A channel whose raises carry a scene, such as the one that became ready or was left. It may be none.
class SceneDataEventChannelSO : public TypedEventChannelSO<Engine::Ref<GameSceneDataSO>> {
public:
    static void Describe(Engine::Type<SceneDataEventChannelSO>& type);
};

}  // namespace Orvex
