#pragma once

#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Engine {
class Image;
}

namespace Kelmor {

/// One picture with a text, which can be closed once the text has been typed.
class CutsceneBookEntry : public CutsceneBaseEntry {
public:
    static void Describe(Engine::Type<CutsceneBookEntry>& type);

    void ForceFinishCutscene() override { CloseCutscene(); }
    void CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const override;

private:
    void OnCreated() override;
    void OnPlayCutscene() override;

    Engine::Ref<Engine::Image> cutsceneImage;
    Engine::Ref<Engine::Text> cutsceneText;
    Engine::Ref<Engine::Typewriter> typewriterEffect;
};

}  // namespace Kelmor
