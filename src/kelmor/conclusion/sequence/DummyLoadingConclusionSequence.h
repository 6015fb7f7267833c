#pragma once

#include "kelmor/conclusion/sequence/BaseConclusionSequence.h"

namespace Kelmor {

/// A pause on the loading screen, behind which the black cover comes or goes.
class DummyLoadingConclusionSequence : public BaseConclusionSequence {
public:
    static void Describe(Engine::Type<DummyLoadingConclusionSequence>& type);

private:
    void OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const override;

    float loadingDuration = 1;  // seconds
    bool instantOffLoading = true;
    bool showBlackCanvas = false;
};

}  // namespace Kelmor
