#pragma once

#include "kelmor/conclusion/sequence/BaseConclusionSequence.h"

namespace Orvex {
class GameSceneDataSO;
class SceneLoadRequestEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// Asks for a scene. With an overlay, such as the credits, the step lasts until that has gone again.
class LoadSceneConclusionSequence : public BaseConclusionSequence {
public:
    static void Describe(Engine::Type<LoadSceneConclusionSequence>& type);

private:
    void OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const override;

    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> loadSceneChannel;
    Engine::Ref<Orvex::GameSceneDataSO> sceneDataSO;
    bool showBlackCanvas = false;
    bool saveGlobalProgress = false;
};

}  // namespace Kelmor
