/*
 * Shows the first page of a cutscene, a picture with its text, and holds back the close button
 * while the text is being typed. The button then appears through the typewriter's `onEnd`, or at
 * once if no typing has started.
 */
#include "kelmor/cutscene/entry/CutsceneBookEntry.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "kelmor/cutscene/CutsceneSO.h"

namespace Kelmor {

ENGINE_REGISTER(CutsceneBookEntry);

void CutsceneBookEntry::Describe(Engine::Type<CutsceneBookEntry>& type) {
    type.Required("cutsceneImage", &CutsceneBookEntry::cutsceneImage)
        .Required("cutsceneText", &CutsceneBookEntry::cutsceneText)
        .Field("typewriterEffect", &CutsceneBookEntry::typewriterEffect);
}

void CutsceneBookEntry::CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const {
    // Only page 0 is shown, and further ones are ignored. Without any, `GetCutsceneData(0)` would
    // throw.
    if (cutscene.cutsceneDataList.empty()) findings.Error("a typed picture needs a page");
}

void CutsceneBookEntry::OnCreated() {
    if (typewriterEffect) typewriterEffect->onEnd.AddListener({this, [this] { SetActiveCloseButton(true); }});
}

void CutsceneBookEntry::OnPlayCutscene() {
    const CutsceneData& page = GetCutsceneData(0);
    cutsceneImage->SetSprite(page.image);
    ShowText(*cutsceneText, typewriterEffect, page.Text());
    // Has to follow `ShowText`, which starts the typing. An empty text is not typed, so it would
    // be wrong to wait for `onEnd` here.
    SetActiveCloseButton(!typewriterEffect || !typewriterEffect->IsPlaying());
}

}  // namespace Kelmor
