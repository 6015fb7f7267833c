/*
 * Runs a bulletin as one routine. `Broadcast` plays the opening shots by the clock, then puts up
 * the pages of `cutsceneSO` one after another and closes after the last. Presses reach it through
 * `proceedToNextText`, which `Proceed` sets and `ShowNews` clears, while `isPaused` holds it on
 * the page in view.
 */
#include "kelmor/cutscene/entry/CutsceneTVEntry.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/rig/Rig.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cutscene/CutsceneSO.h"

namespace Kelmor {

using Engine::Wait;

void CutsceneTVAnimation::Describe(Engine::Type<CutsceneTVAnimation>& type) {
    using Self = CutsceneTVAnimation;
    type.Required("animationName", &Self::animationName)
        .Field("duration", &Self::duration)
        .Field("locTextKey", &Self::locTextKey)
        .Field("OnPlayAnimation", &Self::OnPlayAnimation);
}

ENGINE_REGISTER(CutsceneTVEntry);

void CutsceneTVEntry::Describe(Engine::Type<CutsceneTVEntry>& type) {
    using Self = CutsceneTVEntry;
    type.Required("thumbnailNewsImage", &Self::thumbnailNewsImage)
        .Required("newsText", &Self::newsText)
        .Field("newsTypewriterEffect", &Self::newsTypewriterEffect)
        .Required("subtitleText", &Self::subtitleText)
        .Field("subtitleTypewriterEffect", &Self::subtitleTypewriterEffect)
        .Required("continueButton", &Self::continueButton)
        .Required("continueIndicator", &Self::continueIndicator)
        .Required("skeletonGraphic", &Self::skeletonGraphic)
        .Required("mainAnimation", &Self::mainAnimation)
        .Field("introAnimationSettings", &Self::introAnimationSettings)
        .Field("OnNewsStart", &Self::OnNewsStart);
}

void CutsceneTVEntry::OnStarted() {
    continueButton->onClick.AddListener({this, &CutsceneTVEntry::Proceed});
    if (newsTypewriterEffect)
        newsTypewriterEffect->onEnd.AddListener({this, [this] { continueIndicator->SetActive(true); }});
}

void CutsceneTVEntry::OnPlayCutscene() {
    // An empty item clears the news panel, which would otherwise show the template's content all
    // through the opening.
    ShowNews({});
    StartRoutine(Broadcast());
}

void CutsceneTVEntry::PauseCutscene() {
    // Read where `Broadcast` waits for a press: a page that a press has already passed still stays
    // until the pause ends.
    isPaused = true;
    if (newsTypewriterEffect) newsTypewriterEffect->Pause();
}

void CutsceneTVEntry::ResumeCutscene() {
    isPaused = false;
    if (newsTypewriterEffect) newsTypewriterEffect->Resume();
}

Engine::Routine CutsceneTVEntry::Broadcast() {
    // The shots are referred to across the waits, so the list must not change while the routine
    // runs.
    for (const CutsceneTVAnimation& shot : introAnimationSettings) {
        skeletonGraphic->Play(shot.animationName, true);
        ShowSubtitle(shot.SubtitleText());
        shot.OnPlayAnimation.Invoke();
        co_await Wait::Seconds(shot.duration);
    }
    ShowSubtitle("");
    skeletonGraphic->Play(mainAnimation, true);
    OnNewsStart.Invoke();

    for (const CutsceneData& item : cutsceneSO->cutsceneDataList) {
        ShowNews(item);
        while (!proceedToNextText || isPaused) co_await Wait::NextFrame();
    }
    co_await Wait::NextFrame();
    CloseCutscene();
}

void CutsceneTVEntry::ShowSubtitle(std::string_view text) {
    // An empty text takes the whole object off, so that a shot without words leaves no subtitle on
    // the screen.
    subtitleText->GetObject().SetActive(!text.empty());
    ShowText(*subtitleText, subtitleTypewriterEffect, text);
}

void CutsceneTVEntry::ShowNews(const CutsceneData& item) {
    continueIndicator->SetActive(false);
    // Cleared for each item, or a press made during the opening would skip the first one.
    proceedToNextText = false;
    ShowText(*newsText, newsTypewriterEffect, item.Text());
    thumbnailNewsImage->SetSprite(item.image);
    // A page without a picture hides the image, which would otherwise stay up with no sprite.
    thumbnailNewsImage->GetObject().SetActive(static_cast<bool>(item.image));
}

void CutsceneTVEntry::Proceed() {
    // While the words are still appearing, a press just ends that; the next press goes on to the
    // following item.
    if (newsTypewriterEffect && newsTypewriterEffect->IsPlaying()) {
        newsTypewriterEffect->Stop();  // Its end shows the indicator.
    } else {
        proceedToNextText = true;
    }
}

}  // namespace Kelmor
