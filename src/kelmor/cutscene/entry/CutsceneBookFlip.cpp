/*
 * Plays a cutscene as a book whose pages are turned by an animation. `ReadBook` is a single
 * routine that runs from the first page to the closing, alternating between `TurnTo` and
 * `WaitToContinue`. The page being read lies under `topPageTransform`, and the next one is put
 * under `bottomPageTransform` before the turn uncovers it. Depending on `autoContinue`, the
 * routine goes on after a delay or polls `proceedToNext`.
 */
#include "kelmor/cutscene/entry/CutsceneBookFlip.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/cutscene/entry/CutsceneBookFlipPage.h"
#include "orvex/utility/AnimatorUtils.h"

namespace Kelmor {

using Engine::Wait;
using Orvex::AnimatorUtils::WaitAnimationFinish;

ENGINE_REGISTER(CutsceneBookFlip);

void CutsceneBookFlip::Describe(Engine::Type<CutsceneBookFlip>& type) {
    using Self = CutsceneBookFlip;
    type.Field("autoClose", &Self::autoClose)
        .Field("autoContinue", &Self::autoContinue)
        .Field("autoContinueDelay", &Self::autoContinueDelay)
        .Field("useExtraFadeIn", &Self::useExtraFadeIn)
        .Required("flipAnimationName", &Self::flipAnimationName)
        .Field("fadeInTrigger", &Self::fadeInTrigger)
        .Required("flipTrigger", &Self::flipTrigger)
        .Field("extraFlipPageOnEnd", &Self::extraFlipPageOnEnd)
        .Field("extraFlipPageDelay", &Self::extraFlipPageDelay)
        .Required("skeletonGraphic", &Self::skeletonGraphic)
        .Required("animator", &Self::animator)
        .Required("continueButton", &Self::continueButton)
        .Required("continueIndicator", &Self::continueIndicator)
        .Required("topPageTransform", &Self::topPageTransform)
        .Required("bottomPageTransform", &Self::bottomPageTransform)
        .Required("pageList", &Self::pageList)
        .Field("onStartCutscene", &Self::onStartCutscene)
        .Field("onFinishCutscene", &Self::onFinishCutscene)
        .Field("onStartFlipPage", &Self::onStartFlipPage)
        .Field("onFinishFlipPage", &Self::onFinishFlipPage);
}

void CutsceneBookFlip::CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const {
    if (cutscene.cutsceneDataList.empty()) findings.Error("a book needs a page");
}

void CutsceneBookFlip::OnStarted() {
    continueButton->onClick.AddListener({this, &CutsceneBookFlip::ProceedToNext});
}

void CutsceneBookFlip::OnPlayCutscene() {
    skeletonGraphic->Reinitialize();
    skeletonGraphic->GetObject().SetActive(false);
    proceedToNext = false;
    // Puts all pages back to their starting state, as an earlier reading leaves them moved and
    // filled. This has to be done before `ReadBook` shows page 0.
    for (const auto& page : pageList) {
        page->SetActive(false);
        page->SetParent(*bottomPageTransform);
        page->SetText("");
    }
    ShowContinue(false);
    StartRoutine(ReadBook());
}

Engine::Routine CutsceneBookFlip::ReadBook() {
    onStartCutscene.Invoke();
    ShowPage(0, *topPageTransform);
    if (useExtraFadeIn) {
        animator->SetTrigger(fadeInTrigger);
        co_await WaitAnimationFinish(animator);
    }
    co_await WaitToContinue();

    // Each page shown needs both an object and data: 6 objects and 4 pages of content give 4, so
    // the loop turns to 1, 2 and 3.
    const int count = std::min(static_cast<int>(pageList.size()), PageCount());
    for (int index = 1; index < count; ++index) {
        co_await TurnTo(index);
        // With `autoClose` the last page waits for the delay alone, even where the others wait for
        // the button. A book of one page never gets here: its page has had its wait above.
        if (autoClose && index == count - 1) {
            co_await Wait::Seconds(autoContinueDelay);
            co_await Wait::NextFrame();
        } else {
            co_await WaitToContinue();
        }
    }

    // This turn brings up no new page, and its animation is not awaited. Only `extraFlipPageDelay`
    // gives it time to be seen; at 0 the closing follows immediately.
    if (extraFlipPageOnEnd) {
        Flip();
        if (extraFlipPageDelay > 0) co_await Wait::Seconds(extraFlipPageDelay);
    }
    onFinishCutscene.Invoke();
    CloseCutscene();
}

Engine::Routine CutsceneBookFlip::TurnTo(int index) {
    ShowPage(index, *bottomPageTransform);
    Flip();
    // The pages change places only after the turn, so that neither jumps while it is visible. For
    // index 2, page 1 is then hidden and page 2 moves to the top, ready to be the outgoing page of
    // the next turn.
    co_await WaitAnimationFinish(animator);
    pageList[index - 1]->SetActive(false);
    pageList[index]->SetParent(*topPageTransform);
    onFinishFlipPage.Invoke();
}

Engine::Routine CutsceneBookFlip::WaitToContinue() {
    // A request from before this wait must not count, or the loop below would end at once and skip
    // the page.
    proceedToNext = false;
    ShowContinue(!autoContinue);
    if (autoContinue) {
        co_await Wait::Seconds(autoContinueDelay);
    } else {
        while (!proceedToNext) co_await Wait::NextFrame();
    }
    ShowContinue(false);
}

void CutsceneBookFlip::ShowPage(int index, Engine::Object& parent) {
    CutsceneBookFlipPage& page = *pageList.at(index);
    page.SetActive(true);
    page.SetParent(parent);
    page.SetText(GetCutsceneData(index).Text());
}

void CutsceneBookFlip::Flip() {
    onStartFlipPage.Invoke();
    // The skeleton stays hidden until the first turn, and is reset each time so that the animation
    // starts from its beginning.
    skeletonGraphic->GetObject().SetActive(true);
    skeletonGraphic->Reinitialize();
    skeletonGraphic->Play(flipAnimationName, false);
    // The animator runs alongside the skeleton, and it is the animator that `TurnTo` waits for.
    // The length of the skeleton's animation does not affect when the turn counts as finished.
    animator->SetTrigger(flipTrigger);
}

void CutsceneBookFlip::ShowContinue(bool shows) {
    continueButton->GetObject().SetActive(shows);
    continueIndicator->SetActive(shows);
}

}  // namespace Kelmor
