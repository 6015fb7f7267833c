/*
 * Runs the loading screen through the manager and sets the black cover when that reports back, not
 * when the step starts.
 */
#include "kelmor/conclusion/sequence/DummyLoadingConclusionSequence.h"

#include "engine/reflect/Type.h"
#include "kelmor/conclusion/ConclusionManager.h"

namespace Kelmor {

ENGINE_REGISTER(DummyLoadingConclusionSequence);

void DummyLoadingConclusionSequence::Describe(Engine::Type<DummyLoadingConclusionSequence>& type) {
    using Self = DummyLoadingConclusionSequence;
    type.Base<BaseConclusionSequence>()
        .Field("loadingDuration", &Self::loadingDuration)
        .Field("instantOffLoading", &Self::instantOffLoading)
        .Field("showBlackCanvas", &Self::showBlackCanvas);
}

void DummyLoadingConclusionSequence::OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const {
    const auto finish = [this, &manager, callback] {
        // The cover changes before the step reports its end, so it cannot undo what the next step
        // sets.
        manager.ShowBlackCanvas(showBlackCanvas);
        callback();
    };
    // Bound to the manager, which the lambda uses by reference.
    manager.ShowDummyLoading(loadingDuration, instantOffLoading, {&manager, finish});
}

}  // namespace Kelmor
