/*
 * Opens the day on one of two faces, newspaper or memo, and closes with a timed fade. OpenWindow
 * picks the face from the day's data, and the proceed button leads from the paper to the memo.
 * ShowMemoFace switches the parts that belong to one face only, so the proceed button and the
 * close button are not shown together. Closing is split in two: CloseWindow starts the fade, and
 * FinishClosing hides the canvas and calls back.
 */
#include "kelmor/gameplay/start_day/StartDayWindow.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/boss_note/BossNoteWindow.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/newspaper/NewsEventChannelSO.h"
#include "kelmor/newspaper/NewsPanel.h"
#include "kelmor/newspaper/NewspaperSO.h"
#include "kelmor/pamphlet/PamphletEntryContainer.h"
#include "kelmor/ui/transition/TweenAnimation.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {
namespace {

constexpr std::string_view IS_FADE_OUT = "isFadeOut";

}  // namespace

ENGINE_REGISTER(StartDayWindow);

void StartDayWindow::Describe(Engine::Type<StartDayWindow>& type) {
    type.Base<BaseWindow>()
        .Required("bossNoteWindow", &StartDayWindow::bossNoteWindow)
        .Required("objectiveWindow", &StartDayWindow::objectiveWindow)
        .Required("memoOpenAnimation", &StartDayWindow::memoOpenAnimation)
        .Field("memoCloseAnimation", &StartDayWindow::memoCloseAnimation)
        .Field("newsPanel", &StartDayWindow::newsPanel)
        .Field("onSetNewsChannel", &StartDayWindow::onSetNewsChannel)
        .Required("proceedButton", &StartDayWindow::proceedButton)
        .Required("newsPanelOpenAnimation", &StartDayWindow::newsPanelOpenAnimation)
        .Field("newsPanelCloseAnimation", &StartDayWindow::newsPanelCloseAnimation)
        .Required("animator", &StartDayWindow::animator)
        .Field("closeAnimTime", &StartDayWindow::closeAnimTime)
        .Required("pamphletEntryContainer", &StartDayWindow::pamphletEntryContainer);
}

void StartDayWindow::OnInitialize() {
    proceedButton->onClick.AddListener({this, &StartDayWindow::OnProceedButtonClicked});
}

void StartDayWindow::OpenWindow(const DaySO& daySO, Engine::Callback<> callback) {
    bossNoteWindow->ShowNote(&daySO);
    bossNoteWindow->RemoveAllListeners();
    pamphletEntryContainer->SetActivePamphletEntry();
    // The paper face needs both a paper for the day and a panel to show it in; with either absent
    // the memo comes up directly.
    if (NewspaperSO* paper = daySO.newspaperSO.Get(); paper && newsPanel) {
        if (onSetNewsChannel) onSetNewsChannel->RaiseEvent(paper);
        newsPanel->SetNewsEntry(paper);
        SwitchToNewsPaperMode();
    } else {
        SwitchToObjectiveMode();
    }
    // The face is chosen before the base class opens the window. This overload comes from
    // BaseWindow, and the using declaration in the header keeps it visible beside the one defined
    // here.
    OpenWindow(std::move(callback), nullptr, false);
}

void StartDayWindow::OnProceedButtonClicked() {
    // The opening tween is stopped first, so that it does not run against the closing one. With a
    // closing tween the panel stays active until that has played; the memo comes up at once either
    // way.
    newsPanelOpenAnimation->StopAnimation();
    if (newsPanelCloseAnimation) {
        newsPanelCloseAnimation->PlayAnimation({this, &StartDayWindow::HideNewspaper});
    } else {
        HideNewspaper();
    }
    SwitchToObjectiveMode();
}

// Needs `newsPanel`, which content may leave unset; OpenWindow checks it before coming here.
void StartDayWindow::SwitchToNewsPaperMode() {
    newsPanel->GetObject().SetActive(true);
    newsPanelOpenAnimation->PlayAnimation();
    ShowMemoFace(false);
}

void StartDayWindow::SwitchToObjectiveMode() {
    memoOpenAnimation->PlayAnimation();
    ShowMemoFace(true);
}

void StartDayWindow::ShowMemoFace(bool isShown) {
    proceedButton->GetObject().SetActive(!isShown);
    objectiveWindow->SetActive(isShown);
    bossNoteWindow->GetObject().SetActive(isShown);
    closeButton->GetObject().SetActive(isShown);
}

void StartDayWindow::HideNewspaper() {
    newsPanel->GetObject().SetActive(false);
}

void StartDayWindow::CloseWindow() {
    if (!isOpened) return;
    if (memoCloseAnimation) memoCloseAnimation->PlayAnimation();
    // Cleared before the fade, so a second call during it returns early and the close callback
    // runs once per closing.
    isOpened = false;
    animator->SetBool(IS_FADE_OUT, true);
    StartRoutine(Orvex::Utils::WaitRoutine(closeAnimTime, {this, &StartDayWindow::FinishClosing}));
}

void StartDayWindow::FinishClosing() {
    canvas->SetActive(false);
    isOpened = false;
    closeCallback();
    // Resets the flag that CloseWindow set, so the animator is not still told to fade out at the
    // next opening.
    animator->SetBool(IS_FADE_OUT, false);
}

}  // namespace Kelmor
