/*
 * Passes the loading time and the callback to the manager, which holds the result window and the
 * player's data. The step keeps no amount of its own, only the duration.
 */
#include "kelmor/conclusion/sequence/RetryResultConclusionSequence.h"

#include "engine/reflect/Type.h"
#include "kelmor/conclusion/ConclusionManager.h"

namespace Kelmor {

ENGINE_REGISTER(RetryResultConclusionSequence);

void RetryResultConclusionSequence::Describe(Engine::Type<RetryResultConclusionSequence>& type) {
    using Self = RetryResultConclusionSequence;
    type.Base<BaseConclusionSequence>().Field("loadingDuration", &Self::loadingDuration);
}

void RetryResultConclusionSequence::OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const {
    manager.ShowRetryResultWindow(loadingDuration, std::move(callback));
}

}  // namespace Kelmor
