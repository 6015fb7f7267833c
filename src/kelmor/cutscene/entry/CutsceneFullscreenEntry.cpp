/*
 * Shows the picture of page 0 with the close button on at once, so the player decides how long it
 * stays. Fades act on that picture itself.
 */
#include "kelmor/cutscene/entry/CutsceneFullscreenEntry.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "kelmor/cutscene/CutsceneSO.h"

namespace Kelmor {

ENGINE_REGISTER(CutsceneFullscreenEntry);

void CutsceneFullscreenEntry::Describe(Engine::Type<CutsceneFullscreenEntry>& type) {
    type.Required("cutsceneImage", &CutsceneFullscreenEntry::cutsceneImage);
}

void CutsceneFullscreenEntry::CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const {
    // `OnPlayCutscene` reads page 0 without a look at the count, so an empty list is reported
    // here.
    if (cutscene.cutsceneDataList.empty()) findings.Error("a picture needs a page");
}

void CutsceneFullscreenEntry::OnPlayCutscene() {
    cutsceneImage->SetSprite(GetCutsceneData(0).image);
    SetActiveCloseButton(true);
}

void CutsceneFullscreenEntry::DoFade(float target, float duration, Engine::Callback<> onComplete) {
    Engine::Tweens::Fade(*cutsceneImage, target, duration).OnComplete(std::move(onComplete));
}

}  // namespace Kelmor
