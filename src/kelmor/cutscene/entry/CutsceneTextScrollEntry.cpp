/*
 * Scrolls pages of text up through the view, while the pictures behind them cross-fade. `Play`
 * sets up under a black screen, lifts it and hands over to `ScrollPages`, which readies a block,
 * starts its tween and goes on to the next page once the block has made room, so that two blocks
 * can be in view together. Pages and `textScrolls` are matched by index. `Finish` ends the natural
 * course, and `ForceFinishCutscene` cuts it short.
 */
#include "kelmor/cutscene/entry/CutsceneTextScrollEntry.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutUpdater.h"
#include "kelmor/cutscene/CutsceneSO.h"

namespace Kelmor {
namespace {

using Engine::Wait;
namespace Tweens = Engine::Tweens;
using Self = CutsceneTextScrollEntry;

constexpr float SETTLING_TIME = 0.1f;  // seconds

void RebuildLayout() {
    Engine::Service<Engine::LayoutUpdater>().RebuildNow();
}

}  // namespace

// One block.

void Self::TextScroll::Describe(Engine::Type<TextScroll>& type) {
    type.Required("textContainer", &TextScroll::textContainer)
        .Required("cutsceneText", &TextScroll::cutsceneText)
        .Field("onScrollingTextPrepare", &TextScroll::onScrollingTextPrepare)
        .Field("onScrollingTextStart", &TextScroll::onScrollingTextStart);
}

void Self::TextScroll::SetText(std::string_view text) const {
    cutsceneText->SetText(text);
    // The scroll's distance comes from the container's height, which has to fit the new text.
    RebuildLayout();
}

void Self::TextScroll::InstantSetPosition(float y) const {
    textContainer->SetAnchoredPosition({textContainer->AnchoredPosition().x, y});
}

Engine::Routine Self::TextScroll::SetPosition() const {
    // Hidden first, so that the jump back to the start is not seen.
    textContainer->GetObject().SetActive(false);
    InstantSetPosition(0);
    co_await Wait::Seconds(SETTLING_TIME);
    textContainer->GetObject().SetActive(true);
}

float Self::TextScroll::PlayScrollTween(float minDuration, float lineScrollDuration, Engine::Ease scrollEase) {
    // At 0.5 seconds a line and a minimum of 5, a block of 8 lines takes 5 seconds rather than 4,
    // and one of 14 takes 7.
    const float duration = std::max(minDuration, static_cast<float>(LineCount()) * lineScrollDuration);
    onScrollingTextStart.Invoke();
    const float parentHeight = textContainer->GetObject().Parent()->GetTransform().Size().y;
    // The block must rise by its own height to clear the bottom edge and by the parent's to leave
    // at the top: 300 high in a view of 800, it goes to 1100.
    const Engine::Vec2 outOfSight{textContainer->AnchoredPosition().x, GetScrollHeight() + parentHeight};
    textScrollTween = Tweens::MoveAnchored(*textContainer, outOfSight, duration).SetEase(scrollEase);
    return duration;
}

float Self::TextScroll::GetScrollHeight() const {
    return textContainer->Size().y;
}

float Self::TextScroll::GetScrollPosition() const {
    return textContainer->AnchoredPosition().y;
}

int Self::TextScroll::LineCount() const {
    Engine::Text* overflow = cutsceneText->OverflowText();
    // Lines that ran over into a linked text need reading time too.
    return cutsceneText->LineCount() + (overflow ? overflow->LineCount() : 0);
}

// The whole.

ENGINE_REGISTER(CutsceneTextScrollEntry);

void CutsceneTextScrollEntry::Describe(Engine::Type<Self>& type) {
    type.Required("cutsceneImage", &Self::cutsceneImage)
        .Required("crossFadeImage", &Self::crossFadeImage)
        .Required("blackScreen", &Self::blackScreen)
        .Required("cutsceneText", &Self::cutsceneText)
        .Field("textScrolls", &Self::textScrolls)
        .Field("endScrollPositionOffsetBeforeNext", &Self::endScrollPositionOffsetBeforeNext)
        .Field("scrollEase", &Self::scrollEase)
        .Field("lineScrollDuration", &Self::lineScrollDuration)
        .Field("minScrollDuration", &Self::minScrollDuration)
        .Field("crossFadeDuration", &Self::crossFadeDuration)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("delayBeforeStart", &Self::delayBeforeStart)
        .Field("delayAfterEnd", &Self::delayAfterEnd)
        .Field("autoCloseCutscene", &Self::autoCloseCutscene)
        .Field("onStartCutscene", &Self::onStartCutscene)
        .Field("onFinishCutscene", &Self::onFinishCutscene);
}

void CutsceneTextScrollEntry::CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const {
    // `ScrollPages` takes the block with the page's own index, so a page without one would make
    // `at` throw.
    if (cutscene.cutsceneDataList.size() > textScrolls.size())
        findings.Error("it has more pages than its scroll has blocks");
}

void CutsceneTextScrollEntry::OnPlayCutscene() {
    KeepScreenAwake(true);
    StartRoutine(Play());
}

void CutsceneTextScrollEntry::ForceFinishCutscene() {
    // Stopped before the close, or `Play` could still reach `Finish`. `onFinishCutscene` is thus
    // not invoked on this way out.
    StopAllRoutines();
    CloseCutscene();
    KeepScreenAwake(false);
}

void CutsceneTextScrollEntry::DoFade(float target, float duration, Engine::Callback<> onComplete) {
    Tweens::Fade(*cutsceneText, target, duration).OnComplete(std::move(onComplete));
}

Engine::Routine CutsceneTextScrollEntry::Play() {
    SetActiveCloseButton(false);
    blackScreen->SetAlpha(1);
    for (const TextScroll& block : textScrolls) block.InstantSetPosition(0);
    onStartCutscene.Invoke();
    co_await Wait::Seconds(SETTLING_TIME);

    // With no pages the two events still fire and `Finish` follows. `ScrollPages` needs at least
    // one page, since it ends on the block at `PageCount() - 1`.
    if (PageCount() > 0) {
        // The picture goes in first, or the black would lift from whatever the template shows.
        cutsceneImage->SetSprite(GetCutsceneData(0).image);
        Tweens::Fade(*blackScreen, 0, fadeDuration);
        if (delayBeforeStart > 0) co_await Wait::Seconds(delayBeforeStart);
        co_await ScrollPages();
        if (delayAfterEnd > 0) co_await Wait::Seconds(delayAfterEnd);
    }
    Finish();
}

Engine::Routine CutsceneTextScrollEntry::ScrollPages() {
    float duration = minScrollDuration;  // It only grows, so that no block catches up with the one before.
    for (int index = 0; index < PageCount(); ++index) {
        TextScroll& block = textScrolls.at(index);
        if (index > 0) CrossFadeTo(GetCutsceneData(index).image);
        block.SetText(GetCutsceneData(index).Text());
        co_await Prepare(&block);
        // The duration returned is the next block's minimum: after a block of 7 seconds, a short
        // one takes 7 as well.
        duration = block.PlayScrollTween(duration, lineScrollDuration, scrollEase);
        while (!HasMadeRoom(block)) co_await Wait::NextFrame();
    }
    while (textScrolls.at(PageCount() - 1).IsScrolling()) co_await Wait::NextFrame();
}

Engine::Routine CutsceneTextScrollEntry::Prepare(const TextScroll* block) {
    co_await block->SetPosition();
    // Done once the container is back on. The event then has a frame's end on either side, so that
    // what its listeners change is in place before the tween reads the height.
    RebuildLayout();
    co_await Wait::EndOfFrame();
    block->onScrollingTextPrepare.Invoke();
    co_await Wait::EndOfFrame();
}

// An offset larger than the view is never reached, so the end of the scroll counts too.
bool CutsceneTextScrollEntry::HasMadeRoom(const TextScroll& block) const {
    return !block.IsScrolling() ||
           block.GetScrollPosition() >= block.GetScrollHeight() + endScrollPositionOffsetBeforeNext;
}

void CutsceneTextScrollEntry::CrossFadeTo(const Engine::Ref<Engine::Sprite>& picture) {
    // The old picture moves to the overlay before its own image is given the new one, so the swap
    // itself is not seen.
    crossFadeImage->SetSprite(cutsceneImage->GetSprite());
    crossFadeImage->SetAlpha(1);
    crossFadeImage->GetObject().SetActive(true);
    cutsceneImage->SetAlpha(0);
    cutsceneImage->SetSprite(picture);
    Tweens::Fade(*crossFadeImage, 0, crossFadeDuration);
    Tweens::Fade(*cutsceneImage, 1, crossFadeDuration).OnComplete({this, [this] {
                                                                       crossFadeImage->GetObject().SetActive(false);
                                                                   }});
}

void CutsceneTextScrollEntry::Finish() {
    // Comes before the close, so that listeners are called while the cutscene is still open.
    onFinishCutscene.Invoke();
    if (autoCloseCutscene) {
        CloseCutscene();
    } else {
        SetActiveCloseButton(true);
    }
    KeepScreenAwake(false);
}

}  // namespace Kelmor
