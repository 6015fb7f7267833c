#pragma once

#include "kelmor/conclusion/sequence/BaseConclusionSequence.h"

namespace Kelmor {

class CutsceneSO;

/// Plays a cutscene. While the game is over, the game-over window and the title screen follow it, so put it last.
class CutsceneConclusionSequence : public BaseConclusionSequence {
public:
    static void Describe(Engine::Type<CutsceneConclusionSequence>& type);

private:
    void OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const override;

    Engine::Ref<CutsceneSO> cutsceneToPlay;
    bool showBlackCanvas = false;
};

}  // namespace Kelmor
