/*
 * Turns the prompt's kind into the matching call on the manager, which also gets the callback.
 */
#include "kelmor/conclusion/sequence/PromptConclusionSequence.h"

#include "engine/reflect/Type.h"
#include "kelmor/conclusion/ConclusionManager.h"

namespace Kelmor {

ENGINE_REGISTER(PromptConclusionSequence);

void PromptConclusionSequence::Describe(Engine::Type<PromptConclusionSequence>& type) {
    using Self = PromptConclusionSequence;
    type.Base<BaseConclusionSequence>().Field("type", &Self::type).Required("promptData", &Self::promptData);
}

void PromptConclusionSequence::OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const {
    // A new kind needs its own case: without one nothing calls back, and PlayConclusion stays at
    // this step.
    switch (type) {
        case Type::ThankYou: return manager.ShowThankYouScreen(promptData, std::move(callback));
        case Type::Retry: return manager.ShowRetryScreen(promptData, std::move(callback));
    }
}

}  // namespace Kelmor
