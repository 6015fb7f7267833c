/*
 * Declares a cutscene with no steps or end of its own: playing it just sets the picture, and a
 * forced finish is a plain close with nothing to stop first.
 */
#pragma once

#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Engine {
class Image;
}

namespace Kelmor {

/// One picture, which stays until it is closed.
class CutsceneFullscreenEntry : public CutsceneBaseEntry {
public:
    static void Describe(Engine::Type<CutsceneFullscreenEntry>& type);

    void ForceFinishCutscene() override { CloseCutscene(); }
    void DoFade(float target, float duration, Engine::Callback<> onComplete) override;
    void CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const override;

private:
    void OnPlayCutscene() override;

    Engine::Ref<Engine::Image> cutsceneImage;
};

}  // namespace Kelmor
