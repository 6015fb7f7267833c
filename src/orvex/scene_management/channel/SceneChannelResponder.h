/*
 * Declares a responder that compares a scene announced on its channel with the one set in its
 * fields, and invokes a wired event on a match.
 */
#pragma once

#include "engine/reflect/WiredEvent.h"
#include "orvex/channel/responder/BaseChannelResponder.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"

namespace Orvex {

/// Responds when one particular scene is announced.
class SceneChannelResponder : public ChannelResponderOf<SceneDataEventChannelSO, Engine::Ref<GameSceneDataSO>> {
public:
    static void Describe(Engine::Type<SceneChannelResponder>& type);

    void PlayResponse(const Engine::Ref<GameSceneDataSO>& scene) override;

private:
    // Left unset, it keeps the responder silent.
    Engine::Ref<GameSceneDataSO> sceneDataSO;
    Engine::WiredEvent onEventMatch;
};

}  // namespace Orvex
