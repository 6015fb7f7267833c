/*
 * Turns a list of unlocked chapters into a row of page objects and shows one of them at a time. A
 * rebuild goes through SetGuideContent, which destroys the old pages, lets CreateGuideContent
 * append new ones and hands over to ChangePage. Only ChangePage sets currentGuideIndex, and it
 * updates the visible page, the paper and the two buttons along with it. A subclass picks its
 * chapters through ShouldSkipGuide.
 */
#include "kelmor/guide/GuideWindow.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/guide/GuideEventChannelSO.h"
#include "kelmor/ui/window/PaperUI.h"
#include "kelmor/ui/window/SendToTopUIBehaviour.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(GuideWindow);

void GuideWindow::Describe(Engine::Type<GuideWindow>& type) {
    type.Base<BaseWindow>()
        .Required("guideParentContent", &GuideWindow::guideParentContent)
        .Required("previousButton", &GuideWindow::previousButton)
        .Required("nextButton", &GuideWindow::nextButton)
        .Required("onUnlockNewGuideChannel", &GuideWindow::onUnlockNewGuideChannel)
        .Field("onOpenGuideWindowChannel", &GuideWindow::onOpenGuideWindowChannel)
        .Field("sendToTopUIBehaviorComponent", &GuideWindow::sendToTopUIBehaviorComponent)
        .Field("startDayGuidePositions", &GuideWindow::startDayGuidePositions)
        .Action("ForceOpenWindow", &GuideWindow::ForceOpenWindow);
}

void GuideWindow::SetGuideContent(const GuideList& guideList) {
    DestroyChildren(*guideParentContent);
    // The list must be emptied along with the objects, or PageCount would go on counting pages
    // that are being destroyed.
    guideObjectList.clear();
    for (const Engine::Ref<GuideSO>& guide : guideList) {
        if (ShouldSkipGuide(*guide)) continue;
        // Skipped chapters don't get this far, so a window raises the channel only for pages it
        // builds itself. GuideSO's own rule demands the channel for a tool's chapter, hence no
        // test.
        if (guide->isAssociateWithTool) guide->onSetToolActiveChannel->RaiseEvent();
        CreateGuideContent(*guide);
    }
    // An index of 7 falls to 4 if only five pages are left.
    ChangePage(currentGuideIndex);
}

void GuideWindow::OpenStartDayGuide(GuideSO* guideSO, const GuideList& unlockedGuides, Engine::Callback<> onClose,
                                    int windowIndex) {
    SetGuideContent(unlockedGuides);
    // The pages have to be built first, since ChangePage clamps against their number.
    ChangePage(FirstPageOf(guideSO, unlockedGuides));
    if (isOpened) {
        closeCallback = std::move(onClose);  // The day waits for it.
    } else {
        OpenWindow(std::move(onClose), nullptr, false);
    }
    ResetPosition(windowIndex);
    if (sendToTopUIBehaviorComponent) sendToTopUIBehaviorComponent->SendToTop();
}

void GuideWindow::ChangePage(int pageIndex) {
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (PageCount() > 0) {
        currentGuideIndex = std::clamp(pageIndex, 0, PageCount() - 1);
        for (int i = 0; i < PageCount(); ++i) guideObjectList[i]->SetActive(i == currentGuideIndex);
        if (paperUI) paperUI->SetPage(currentGuideIndex, PageCount());
    }
    SetActivePageButton();
}

void GuideWindow::ShowNextGuide() {
    ChangePage(currentGuideIndex + 1);
    nextButton->Deselect();
}

void GuideWindow::ShowPreviousGuide() {
    ChangePage(currentGuideIndex - 1);
    previousButton->Deselect();
}

void GuideWindow::OnInitialize() {
    // Objects placed there beforehand are not in guideObjectList, so ChangePage could not hide
    // them.
    DestroyChildren(*guideParentContent);
    previousButton->onClick.AddListener({this, &GuideWindow::ShowPreviousGuide});
    nextButton->onClick.AddListener({this, &GuideWindow::ShowNextGuide});
    onUnlockNewGuideChannel->RegisterListener({this, &GuideWindow::SetGuideContent});
    if (onOpenGuideWindowChannel) onOpenGuideWindowChannel->RegisterListener({this, &GuideWindow::OpenStartDayGuide});
}

void GuideWindow::OnDeInitialize() {
    onUnlockNewGuideChannel->RemoveListener({this, &GuideWindow::SetGuideContent});
    if (onOpenGuideWindowChannel) onOpenGuideWindowChannel->RemoveListener({this, &GuideWindow::OpenStartDayGuide});
}

void GuideWindow::CreateGuideContent(GuideSO& guide) {
    for (const Engine::Template<>& content : guide.GetContents()) {
        Engine::Object& page = content.Instantiate(guideParentContent.Get());
        page.SetActive(false);
        guideObjectList.push_back(&page);
    }
}

void GuideWindow::DestroyChildren(const Engine::Object& parent) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        parent.Child(i).SetActive(false);
        parent.Child(i).Destroy();
    }
}

// Adds up the pages of the shown chapters before this one, skipping as SetGuideContent does, so
// the sum is the index of its first page: after chapters of 2 and 4 pages, with a skipped one of 3
// between them, it is 6. A chapter that isn't in the list yields the full count, which ChangePage
// clamps to the last page.
int GuideWindow::FirstPageOf(const GuideSO* chapter, const GuideList& guideList) const {
    int pages = 0;
    for (const Engine::Ref<GuideSO>& guide : guideList) {
        if (guide == chapter) break;
        if (!ShouldSkipGuide(*guide)) pages += static_cast<int>(guide->GetContents().size());
    }
    return pages;
}

void GuideWindow::SetActivePageButton() const {
    previousButton->GetObject().SetActive(currentGuideIndex > 0);
    nextButton->GetObject().SetActive(currentGuideIndex < PageCount() - 1);
}

void GuideWindow::ResetPosition(int windowIndex) {
    // Without positions the window stays where it is; with two of them, an index of 5 uses the
    // second.
    if (startDayGuidePositions.empty()) return;
    const int index = std::clamp(windowIndex, 0, static_cast<int>(startDayGuidePositions.size()) - 1);
    GetTransform().SetWorldPosition(startDayGuidePositions[index]->WorldPosition());
}

}  // namespace Kelmor
