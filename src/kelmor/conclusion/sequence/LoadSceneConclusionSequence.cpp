/*
 * Sets the black cover, raises a scene request that carries the step's callback, and saves the
 * global progress if asked to.
 */
#include "kelmor/conclusion/sequence/LoadSceneConclusionSequence.h"

#include "engine/reflect/Type.h"
#include "kelmor/conclusion/ConclusionManager.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(LoadSceneConclusionSequence);

void LoadSceneConclusionSequence::Describe(Engine::Type<LoadSceneConclusionSequence>& type) {
    using Self = LoadSceneConclusionSequence;
    type.Base<BaseConclusionSequence>()
        .Required("loadSceneChannel", &Self::loadSceneChannel)
        .Required("sceneDataSO", &Self::sceneDataSO)
        .Field("showBlackCanvas", &Self::showBlackCanvas)
        .Field("saveGlobalProgress", &Self::saveGlobalProgress);
}

void LoadSceneConclusionSequence::OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const {
    manager.ShowBlackCanvas(showBlackCanvas);
    loadSceneChannel->RaiseEvent({.scene = sceneDataSO, .callback = std::move(callback)});
    // Runs once RaiseEvent has returned, without waiting for the callback, so the save does not
    // tell whether the scene has loaded or gone again.
    if (saveGlobalProgress) Orvex::SaveSystemManager::SaveGlobalGameProgression();
}

}  // namespace Kelmor
