#pragma once

#include "kelmor/conclusion/sequence/BaseConclusionSequence.h"

namespace Kelmor {

/// Shows and pays the money of a retry, after which the game is no longer over.
class RetryResultConclusionSequence : public BaseConclusionSequence {
public:
    static void Describe(Engine::Type<RetryResultConclusionSequence>& type);

private:
    void OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const override;

    float loadingDuration = 1;  // seconds
};

}  // namespace Kelmor
