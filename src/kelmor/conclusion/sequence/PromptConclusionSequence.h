#pragma once

#include "kelmor/conclusion/sequence/BaseConclusionSequence.h"
#include "kelmor/ui/window/PromptWindow.h"

namespace Kelmor {

/// Thanks the player for playing, or offers a retry.
class PromptConclusionSequence : public BaseConclusionSequence {
public:
    enum class Type { ThankYou, Retry };

    static void Describe(Engine::Type<PromptConclusionSequence>& type);

private:
    void OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const override;

    Type type = Type::ThankYou;
    PromptData promptData;
};

}  // namespace Kelmor
