/*
 * Plays a film and times its subtitles by the player's own clock, so a paused film holds them too.
 * `OnPlayCutscene` starts the film and, beside it, the routine `ShowSubtitles`, which waits out
 * one subtitle before it looks at the next. The list must therefore be in order of time. The
 * film's end and a player error both lead to `OnVideoEnded`, while `ForceFinishCutscene` stops it
 * early. A subtitle fades out on copies of the texts, which frees the texts themselves for the
 * next.
 */
#include "kelmor/cutscene/entry/CutsceneVideoEntry.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "orvex/ui/fade/CanvasFadeController.h"

namespace Kelmor {
namespace {

using Engine::Ease;
using Engine::Graphic;
using Engine::Ref;
using Engine::Wait;
using Self = CutsceneVideoEntry;

/// In place of any fade that it is in. One of no duration happens at once.
void Fade(Graphic& graphic, float alpha, float duration, Ease ease) {
    Engine::Tweens::KillAll(graphic);
    if (duration <= 0) return graphic.SetAlpha(alpha);
    Engine::Tweens::Fade(graphic, alpha, duration).SetEase(ease);
}

/// Leaves `copy` showing what `original` does, just behind it.
void Duplicate(const Engine::Text& original, Ref<Engine::Text>& copy) {
    const Engine::Object& object = original.GetObject();
    // Made at the first use and kept, so later subtitles just refresh it.
    if (!copy) {
        copy = &Engine::Instantiate(original, object.Parent());
        // Takes the original's own place, which moves the original one further on: at index 2, the
        // copy gets 2 and the original 3, and so is drawn later.
        copy->GetObject().SetSiblingIndex(object.SiblingIndex());
    }
    copy->SetText(original.GetText());
    copy->SetColor(original.GetColor());
    copy->GetObject().SetActive(true);
}

}  // namespace

ENGINE_REGISTER(CutsceneVideoEntry);

void CutsceneVideoEntry::Describe(Engine::Type<Self>& type) {
    type.Required("videoPlayer", &Self::videoPlayer)
        .Field("audioSource", &Self::audioSource)
        .Required("renderTexture", &Self::renderTexture)
        .Field("autoClose", &Self::autoClose)
        .Field("onPlayCutscene", &Self::onPlayCutscene)
        .Field("onFinishCutscene", &Self::onFinishCutscene)
        .Required("parentSubtitle", &Self::parentSubtitle)
        .Field("subtitleParentFadeDuration", &Self::subtitleParentFadeDuration)
        .Required("leftSubtitleText", &Self::leftSubtitleText)
        .Required("rightSubtitleText", &Self::rightSubtitleText)
        .Required("centerSubtitleText", &Self::centerSubtitleText)
        .Field("languageExtraWithShadow", &Self::languageExtraWithShadow)
        .Required("leftExtraShadow", &Self::leftExtraShadow)
        .Required("rightExtraShadow", &Self::rightExtraShadow)
        .Required("crossLeftExtraShadow", &Self::crossLeftExtraShadow)
        .Required("crossRightExtraShadow", &Self::crossRightExtraShadow);
}

void CutsceneVideoEntry::CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const {
    if (!cutscene.videoClip) findings.Error("a film needs a videoClip");
}

// The film.

void CutsceneVideoEntry::OnCreated() {
    videoPlayer->onEnded.Add({this, &Self::OnVideoEnded});
    // The player has logged why. Ending is the only way on.
    videoPlayer->onError.Add({this, [this](const std::string&) { OnVideoEnded(); }});
}

void CutsceneVideoEntry::OnDestroyed() {
    // The handlers point at this entry, so they must not outlive it.
    videoPlayer->onEnded.RemoveAllOf(this);
    videoPlayer->onError.RemoveAllOf(this);
    CutsceneBaseEntry::OnDestroyed();
}

void CutsceneVideoEntry::OnPlayCutscene() {
    SetActiveCloseButton(false);
    videoPlayer->SetClip(cutsceneSO->videoClip.Get());
    renderTexture->Release();  // It may still hold the last picture of another film.
    onPlayCutscene.Invoke();
    ApplyShadows();
    videoPlayer->Play();
    if (audioSource) audioSource->Play();
    StartRoutine(ShowSubtitles());
    KeepScreenAwake(true);
}

void CutsceneVideoEntry::OnVideoEnded() {
    // Keeps `ResumeCutscene` from playing the film again while the ended one waits to be closed.
    hasEnded = true;
    onFinishCutscene.Invoke();
    SetActiveCloseButton(true);
    if (autoClose) CloseCutscene();
    KeepScreenAwake(false);
}

void CutsceneVideoEntry::ForceFinishCutscene() {
    // Set so that a resume during the close does not start the paused film.
    hasEnded = true;
    videoPlayer->Pause();
    CloseCutscene();
    KeepScreenAwake(false);
}

void CutsceneVideoEntry::PauseCutscene() {
    videoPlayer->Pause();
}

void CutsceneVideoEntry::ResumeCutscene() {
    if (!hasEnded) videoPlayer->Play();  // It would start over.
}

// Subtitles.

bool CutsceneVideoEntry::UseExtraShadow() const {
    const std::string& language = Engine::Service<Engine::Localization>().CurrentLanguage().Name();
    // The names must match exactly, case included.
    return std::ranges::count(languageExtraWithShadow, language) > 0;
}

void CutsceneVideoEntry::ApplyShadows() {
    // Two kinds of shadow exclude each other: the left and right texts' own, and the separate
    // ones. The choice is made as a film starts, so a change of language waits for the next one.
    const bool useExtraShadow = UseExtraShadow();
    for (const auto& text : {leftSubtitleText, rightSubtitleText}) text->SetShadowEnabled(!useExtraShadow);
    for (const auto& shadow : {leftExtraShadow, rightExtraShadow, crossLeftExtraShadow, crossRightExtraShadow}) {
        shadow->GetObject().SetActive(useExtraShadow);
    }
}

Engine::Routine CutsceneVideoEntry::ShowSubtitles() {
    // Nothing may show before the first subtitle begins, whatever the template holds.
    FadeTexts(0, 0, Ease::Linear);
    parentSubtitle->FadeOut(0);
    if (cutsceneSO->subtitleDataList.empty()) co_return;

    while (!videoPlayer->IsPrepared()) co_await Wait::NextFrame();
    parentSubtitle->FadeIn(subtitleParentFadeDuration);
    for (const CutsceneSubtitleData& subtitle : cutsceneSO->subtitleDataList) {
        co_await ShowSubtitle(&subtitle);
        co_await Wait::NextFrame();
        // Without a prepared player there is no clock to time the rest by.
        if (!videoPlayer->IsPrepared()) co_return;
    }
    parentSubtitle->FadeOut(subtitleParentFadeDuration);
}

Engine::Routine CutsceneVideoEntry::ShowSubtitle(const CutsceneSubtitleData* subtitle) {
    bool hasBegun = false;
    // For a subtitle from 2 to 5 seconds, the words go in at the first frame at or after 2 and
    // stay until the clock has passed 5. If one long frame leaps from 1.9 to 5.1, it does not
    // begin at all and is left out.
    while (videoPlayer->IsPrepared() && videoPlayer->CurrentTime() <= subtitle->endTime) {
        if (!hasBegun && videoPlayer->CurrentTime() >= subtitle->startTime) {
            hasBegun = true;
            // Comes before the fade, as `FadeTexts` looks at the words to decide on the shadows.
            SetTexts(*subtitle);
            if (subtitle->IsActive()) FadeTexts(1, subtitle->fadeInTime, subtitle->fadeInEase);
        }
        co_await Wait::NextFrame();
    }
    // One that has not begun or is not active was not faded in, so there is nothing to fade out.
    if (!hasBegun || !subtitle->IsActive()) co_return;
    // The copies must be taken while the texts are still visible. The texts then vanish at once,
    // and the next subtitle can fade in on them while this one is still fading out.
    CrossFadeOut(subtitle->fadeOutTime, subtitle->fadeOutEase);
    FadeTexts(0, 0, Ease::Linear);
}

void CutsceneVideoEntry::SetTexts(const CutsceneSubtitleData& subtitle) {
    leftSubtitleText->SetText(subtitle.leftSubtitle.Text());
    rightSubtitleText->SetText(subtitle.rightSubtitle.Text());
    centerSubtitleText->SetText(subtitle.centerSubtitle.Text());
}

void CutsceneVideoEntry::FadeTexts(float alpha, float duration, Ease ease) {
    for (const auto& text : {leftSubtitleText, rightSubtitleText, centerSubtitleText}) {
        text->GetObject().SetActive(true);
        Fade(*text, alpha, duration, ease);
    }
    // A shadow with no words on it would be a stain on the picture.
    Fade(*leftExtraShadow, leftSubtitleText->GetText().empty() ? 0 : alpha, duration, ease);
    // Fading to 1 with words on the left and none on the right brings the left shadow to 1 and the
    // right one to 0.
    Fade(*rightExtraShadow, rightSubtitleText->GetText().empty() ? 0 : alpha, duration, ease);
}

void CutsceneVideoEntry::CrossFadeOut(float duration, Ease ease) {
    Duplicate(*leftSubtitleText, leftCrossFadeText);
    Duplicate(*rightSubtitleText, rightCrossFadeText);
    Duplicate(*centerSubtitleText, centerCrossFadeText);
    for (const auto& copy : {leftCrossFadeText, rightCrossFadeText, centerCrossFadeText})
        Fade(*copy, 0, duration, ease);

    // The copied colour brings the present alpha along, so the fade starts from what is on the
    // screen, even partway through a fade-in.
    crossLeftExtraShadow->SetColor(leftExtraShadow->GetColor());
    crossRightExtraShadow->SetColor(rightExtraShadow->GetColor());
    for (const auto& shadow : {crossLeftExtraShadow, crossRightExtraShadow}) Fade(*shadow, 0, duration, ease);
}

}  // namespace Kelmor
