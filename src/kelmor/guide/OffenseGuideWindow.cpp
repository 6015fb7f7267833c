/*
 * Adapts the guide window to offence chapters and adds a shortcut for each. The base class still
 * runs the rebuild and calls back into CreateGuideContent here, which builds the pages and then
 * the shortcut that leads to them. Alongside this the window follows offence mode:
 * isLastOffenseModeActive remembers whether the mode was on at opening, and that decides whether
 * its end closes the window.
 */
#include "kelmor/guide/OffenseGuideWindow.h"

#include "engine/reflect/Type.h"
#include "kelmor/guide/OffensePageShortcut.h"
#include "kelmor/offense/inspection/OffenseManager.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseGuideWindow);

void OffenseGuideWindow::Describe(Engine::Type<OffenseGuideWindow>& type) {
    type.Base<GuideWindow>()
        .Required("onSetActiveOffenseChannel", &OffenseGuideWindow::onSetActiveOffenseChannel)
        .Required("onForceOpenOffenseWindowChannel", &OffenseGuideWindow::onForceOpenOffenseWindowChannel)
        .Field("triggerOffenseHighlightChannel", &OffenseGuideWindow::triggerOffenseHighlightChannel)
        .Required("shortcutPrefab", &OffenseGuideWindow::shortcutPrefab)
        .Required("shortcutParent", &OffenseGuideWindow::shortcutParent)
        .Field("minShortcutToShow", &OffenseGuideWindow::minShortcutToShow)
        .Field("onClickShortcutButton", &OffenseGuideWindow::onClickShortcutButton);
}

void OffenseGuideWindow::SetGuideContent(const GuideList& guideList) {
    DestroyChildren(*shortcutParent);
    // Reset before the base call, which counts up again through CreateGuideContent; only after
    // that call can the row's visibility be decided. With the default minimum of 3, two chapters
    // leave the row hidden.
    shortcutCount = 0;
    GuideWindow::SetGuideContent(guideList);
    shortcutParent->SetActive(shortcutCount >= minShortcutToShow);
}

void OffenseGuideWindow::ForceOpenWindow() {
    isLastOffenseModeActive = OffenseManager::IsCheckingModeActive(CheckingType::Offense);
    if (isLastOffenseModeActive) OpenWindow(nullptr, {this, &OffenseGuideWindow::FinishOpening}, true);
}

void OffenseGuideWindow::OnInitialize() {
    GuideWindow::OnInitialize();
    onSetActiveOffenseChannel->RegisterListener({this, &OffenseGuideWindow::HandleSetActiveOffenseChannel});
    onForceOpenOffenseWindowChannel->RegisterListener({this, &OffenseGuideWindow::ForceOpenWindow});
    DestroyChildren(*shortcutParent);
}

void OffenseGuideWindow::OnDeInitialize() {
    GuideWindow::OnDeInitialize();
    onSetActiveOffenseChannel->RemoveListener({this, &OffenseGuideWindow::HandleSetActiveOffenseChannel});
    onForceOpenOffenseWindowChannel->RemoveListener({this, &OffenseGuideWindow::ForceOpenWindow});
}

void OffenseGuideWindow::OnOpenWindow() {
    // Also covers openings that don't pass through ForceOpenWindow, such as OpenStartDayGuide.
    isLastOffenseModeActive = OffenseManager::IsCheckingModeActive(CheckingType::Offense);
    GuideWindow::OnOpenWindow();
}

void OffenseGuideWindow::CreateGuideContent(GuideSO& guide) {
    // The count before building is the index of the chapter's first page: after chapters of 2 and
    // 3 pages it is 5. A chapter that adds no page gets no shortcut and uses up no number.
    const int firstPage = PageCount();
    GuideWindow::CreateGuideContent(guide);
    if (PageCount() == firstPage) return;

    // The index is captured by value and holds until the next rebuild, which destroys the shortcut
    // as well.
    const auto turnToChapter = [this, firstPage] {
        ChangePage(firstPage);
        onClickShortcutButton.Invoke();
    };
    OffensePageShortcut& shortcut = shortcutPrefab.Instantiate(shortcutParent.Get());
    shortcut.SetShortcut(std::to_string(++shortcutCount), &guide, {this, turnToChapter});
}

void OffenseGuideWindow::HandleSetActiveOffenseChannel(bool isActive) {
    // A window opened outside the mode stays open when the mode ends.
    if (!isActive && isLastOffenseModeActive) CloseWindow(true);
}

void OffenseGuideWindow::FinishOpening() {
    // The mode may have ended meanwhile, when the book could not yet be shut.
    if (!OffenseManager::IsCheckingModeActive(CheckingType::Offense)) return CloseWindow(true);
    TriggerOffenseHighlight();
}

void OffenseGuideWindow::TriggerOffenseHighlight() const {
    if (triggerOffenseHighlightChannel) triggerOffenseHighlightChannel->RaiseEvent();
}

}  // namespace Kelmor
