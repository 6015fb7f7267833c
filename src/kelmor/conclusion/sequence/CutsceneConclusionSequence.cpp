/*
 * Sets the black cover, then has the manager play the cutscene and report its end.
 */
#include "kelmor/conclusion/sequence/CutsceneConclusionSequence.h"

#include "engine/reflect/Type.h"
#include "kelmor/conclusion/ConclusionManager.h"
#include "kelmor/cutscene/CutsceneSO.h"

namespace Kelmor {

ENGINE_REGISTER(CutsceneConclusionSequence);

void CutsceneConclusionSequence::Describe(Engine::Type<CutsceneConclusionSequence>& type) {
    using Self = CutsceneConclusionSequence;
    type.Base<BaseConclusionSequence>()
        .Required("cutsceneToPlay", &Self::cutsceneToPlay)
        .Field("showBlackCanvas", &Self::showBlackCanvas);
}

void CutsceneConclusionSequence::OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const {
    // Called for both values, so false takes away a cover that an earlier step left up.
    manager.ShowBlackCanvas(showBlackCanvas);
    // The cutscene is marked as required in Describe, as it is dereferenced here without a test.
    manager.ShowCutscene(*cutsceneToPlay, std::move(callback));
}

}  // namespace Kelmor
