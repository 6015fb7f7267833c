/*
 * Builds a book from diary records, shows it two pages at a time and drives the writing of the
 * newest pages. Pages are created inactive, and turning only switches which pair is active. The
 * writing is a chain: each finished page calls AnimatePageAt with the next index, and the chain
 * halts at an inactive page until a turn forward resumes it. currentPageIndex tells where the
 * reader is and currentAnimateIndex where the writing is, so the reader can turn back without
 * moving the writing back.
 */
#include "kelmor/diary/book/DiaryPanel.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/diary/book/DiaryPageUI.h"
#include "kelmor/pamphlet/PamphletEntryContainer.h"

namespace Kelmor {

ENGINE_REGISTER(DiaryPanel);

void DiaryPanel::Describe(Engine::Type<DiaryPanel>& type) {
    using Self = DiaryPanel;
    type.Required("leftContentTransform", &Self::leftContentTransform)
        .Required("rightContentTransform", &Self::rightContentTransform)
        .Required("startPage", &Self::startPage)
        .Required("leftMiddlePage", &Self::leftMiddlePage)
        .Required("rightMiddlePage", &Self::rightMiddlePage)
        .Required("endPage", &Self::endPage)
        .Required("nextButton", &Self::nextButton)
        .Required("previousButton", &Self::previousButton)
        .Field("nextFlipAnimator", &Self::nextFlipAnimator)
        .Field("prevFlipAnimator", &Self::prevFlipAnimator)
        .Field("pamphletEntryContainer", &Self::pamphletEntryContainer)
        .Field("onChangePageEvent", &Self::onChangePageEvent)
        .Field("onOpenLastPageEvent", &Self::onOpenLastPageEvent)
        .Action("OpenLastPage", &Self::OpenLastPage)
        .Action("HidePageButton", &Self::HidePageButton)
        .Action("ResetButtonFlipAnimation", &Self::ResetButtonFlipAnimation)
        .Action("FastForwardPageAnimation", &Self::FastForwardPageAnimation);
}

void DiaryPanel::OnCreated() {
    nextButton->onClick.AddListener({this, &DiaryPanel::OpenNextPage});
    // In this order, or turning back to the first spread would also close the book.
    previousButton->onClick.AddListener({this, &DiaryPanel::ClosePanel});
    // On the first spread, ClosePanel acts and this finds nothing to turn back to. On the second,
    // ClosePanel still sees index 2 and does nothing.
    previousButton->onClick.AddListener({this, &DiaryPanel::OpenPrevPage});
}

// Gives null for an index outside the book, so callers may ask for the right half of a spread
// without checking that it exists.
DiaryPageUI* DiaryPanel::PageAt(int index) const {
    return index >= 0 && index < PageCount() ? pages[index].Get() : nullptr;
}

// Building.

void DiaryPanel::ShowDiary(const DiaryDataList& unlockedDiaryDataList) {
    RemoveAllPages();
    startNewDiaryIndex = 0;
    std::map<const DiarySO*, int> recordCounts;
    for (const auto& record : unlockedDiaryDataList) {
        // Set before the check, so a last record without a diary leaves it past the final page,
        // and no page counts as new. Records of 2 and 3 pages leave it at 2, and a third record
        // without a diary makes it 5.
        startNewDiaryIndex = PageCount();
        if (!record || !record->diarySO) continue;
        // Counts the records of each diary apart, from 0: for diaries A, B and A again, the
        // positions are 0, 0 and 1.
        const int position = recordCounts[record->diarySO.Get()]++;
        for (const DiaryPageData& pageData : record->diarySO->GetDiaryPages()) {
            InstantiatePageUI(pageData, record->decorationSettingList).recordPosition = position;
        }
    }
    // Cleared before the spread opens, so that its paper is drawn for a book that cannot be closed. When the newest
    // record's diary is gone, the book still opens, at its last spread.
    previousIsClose = false;
    currentPageIndex = 0;
    // An empty book gives -1 here, which OpenPage ignores.
    OpenPage(std::min(startNewDiaryIndex, PageCount() - 1));
}

void DiaryPanel::ShowDiary(const DiaryDataList& unlockedDiaryDataList, Engine::Callback<> onClose) {
    ShowDiary(unlockedDiaryDataList);
    if (pamphletEntryContainer) pamphletEntryContainer->SetActivePamphletEntry();
    onClosePanel = std::move(onClose);
    // Has to follow the other ShowDiary, which clears it, and come before OpenPage, which draws
    // the paper and the back button by it.
    previousIsClose = true;
    OpenPage(0);
}

DiaryPanel::Pages DiaryPanel::AddDecorationPage(const DiarySO& diarySO, bool openNewPage) {
    Pages added;
    for (const DiaryPageData& pageData : diarySO.GetDiaryPages()) added.emplace_back(&InstantiatePageUI(pageData, {}));
    // Reopens the spread that is already open, so that a page added to its empty right half
    // appears and the next button is brought up to date. In a book of 3 pages, a new one gets
    // index 3 and joins spread 2.
    if (openNewPage) OpenPage(currentPageIndex);
    return added;
}

DiaryPanel::Pages DiaryPanel::AddDecorationPage(const std::vector<Engine::Ref<DiarySO>>& diarySOList,
                                                bool openNewPage) {
    const int firstAdded = PageCount();
    // Passes false, so that the spread is reopened once for the whole list and not for each diary.
    for (const auto& diarySO : diarySOList) AddDecorationPage(*diarySO, false);
    if (openNewPage) OpenPage(currentPageIndex);
    return {pages.begin() + firstAdded, pages.end()};
}

// Whatever an author left on the paper goes too.
void DiaryPanel::RemoveAllPages() {
    // Walks the list of pages, so it has to come before the clearing.
    DisableAllPaper();
    pages.clear();
    for (const auto& side : {leftContentTransform, rightContentTransform}) {
        for (const auto& page : side->Children()) page->Destroy();
    }
}

DiaryPageUI& DiaryPanel::InstantiatePageUI(const DiaryPageData& pageData, const DecorationSettingList& decorations) {
    // Read before the page joins the list, so the count is the index it will get: even goes left,
    // odd goes right.
    const bool onLeft = PageCount() % 2 == 0;
    DiaryPageUI& page = pageData.CreatePageUI(onLeft ? *leftContentTransform : *rightContentTransform);
    page.SetData(pageData, decorations, onLeft);
    page.GetObject().SetActive(false);
    // Needs the data from SetData. It leaves the page complete, so pages that are not written out
    // still show their text.
    page.InstantShowPage();
    pages.emplace_back(&page);
    return page;
}

// Turning.

void DiaryPanel::OpenPage(int index) {
    if (!PageAt(index)) return;
    SetActivePage(currentPageIndex, false);
    // An odd index opens the spread it belongs to: 3 becomes 2.
    currentPageIndex = SpreadOf(index);
    nextButton->Deselect();
    previousButton->Deselect();
    SetActivePage(currentPageIndex, true);
    UpdatePaperState();
    onChangePageEvent.Invoke();
    if (IsOnLastPage()) onOpenLastPageEvent.Invoke();
}

void DiaryPanel::OpenNextPage() {
    // With 5 pages the spreads are 0, 2 and 4, so 2 can still be turned. With 4 pages, 2 is the
    // last.
    if (currentPageIndex + 2 >= PageCount()) return;
    // If this spread is being written, both its pages are completed and the chain runs on to the
    // next spread, which is not active yet. Only after OpenPage can ContinuePageAnimation start
    // the writing there.
    InstantStopAnimatePage(currentPageIndex);
    InstantShowPage(currentPageIndex, true);
    OpenPage(currentPageIndex + 2);
    ContinuePageAnimation();
}

void DiaryPanel::OpenPrevPage() {
    if (currentPageIndex < 2) return;
    InstantStopAnimatePage(currentPageIndex);
    OpenPage(currentPageIndex - 2);
    InstantShowPage(currentPageIndex, true);
}

// The spreads jumped over are completed too: the writing would otherwise wait at the first of them, and the last
// spread would stay blank.
void DiaryPanel::OpenLastPage() {
    InstantStopAnimatePage(currentPageIndex);
    // With 8 pages and spread 0 open, this completes 2 and 4 but not 6, which is opened next and
    // can then be written.
    for (int skipped = currentPageIndex + 2; skipped < GetLastPageIndex(); skipped += 2)
        InstantStopAnimatePage(skipped);
    OpenPage(GetLastPageIndex());
    ContinuePageAnimation();
}

void DiaryPanel::SetActivePage(int index, bool isActive) {
    for (DiaryPageUI* page : {PageAt(index), PageAt(index + 1)}) {
        if (page) page->GetObject().SetActive(isActive);
    }
}

void DiaryPanel::ClosePanel() {
    if (previousIsClose && currentPageIndex == 0) onClosePanel();
}

// Looks.

void DiaryPanel::UpdatePaperState() {
    // In a book that can be closed, the first spread keeps its left paper and the back button,
    // since turning back there closes it.
    const bool canTurnBack = currentPageIndex != 0 || previousIsClose;
    startPage->SetActive(!canTurnBack);
    leftMiddlePage->SetActive(canTurnBack);
    previousButton->GetObject().SetActive(canTurnBack);

    const bool canTurnOn = currentPageIndex < GetLastPageIndex();
    endPage->SetActive(!canTurnOn);
    rightMiddlePage->SetActive(canTurnOn);
    nextButton->GetObject().SetActive(canTurnOn);
}

void DiaryPanel::HidePageButton() {
    nextButton->GetObject().SetActive(false);
    previousButton->GetObject().SetActive(false);
}

void DiaryPanel::DisableAllPaper() {
    for (const auto& page : pages) page->GetObject().SetActive(false);
}

void DiaryPanel::ResetButtonFlipAnimation() {
    for (const auto& flip : {nextFlipAnimator, prevFlipAnimator}) {
        if (!flip) continue;
        // Switched off first, so that an object that is already active goes through activation
        // again.
        flip->GetObject().SetActive(false);
        flip->GetObject().SetActive(true);
    }
}

// Stickers.

bool DiaryPanel::HaveDecorationSpace() const {
    return std::ranges::any_of(GetCurrentPages(),
                               [](const DiaryPageUI* page) { return page && page->HaveDecoration(); });
}

DiaryPanel::Pages DiaryPanel::GetAllDecorationPages() const {
    // Filters a copy, so the book's own list stays whole.
    Pages decorated = pages;
    std::erase_if(decorated, [](const auto& page) { return !page->HaveDecoration(); });
    return decorated;
}

// Writing. A page that is completed early calls back at once, so the chain moves on from inside these loops.

void DiaryPanel::AnimateDiaryPage(Engine::Callback<> callback) {
    for (int index = startNewDiaryIndex; index < PageCount(); ++index) pages[index]->HidePage();
    // Set before the first page is tried: with no new pages, AnimatePageAt clears it again and
    // calls back at once.
    onAnimate = true;
    onAnimateFinishCallback = std::move(callback);
    AnimatePageAt(startNewDiaryIndex);
}

void DiaryPanel::AnimatePageAt(int animateIndex) {
    currentAnimatePage = PageAt(animateIndex);
    if (!currentAnimatePage) {
        onAnimate = false;
        return std::exchange(onAnimateFinishCallback, nullptr)();
    }
    // Noted before the check below, so that ContinuePageAnimation can later take up the page that
    // was not active.
    currentAnimateIndex = animateIndex;
    if (!currentAnimatePage->GetObject().IsActive()) return;
    currentAnimatePage->Animate({this, [this, animateIndex] { AnimatePageAt(animateIndex + 1); }});
}

void DiaryPanel::ContinuePageAnimation() {
    // The larger index keeps the writing from starting on pages older than the new ones.
    if (onAnimate) AnimatePageAt(std::max(currentAnimateIndex, startNewDiaryIndex));
}

void DiaryPanel::FastForwardPageAnimation() {
    if (onAnimate && currentAnimatePage) currentAnimatePage->forceInstantShowText = true;
}

void DiaryPanel::InstantStopAnimatePage(int startIndex) {
    if (!onAnimate) return;
    InstantShowPage(startIndex, true);
    // Moves only forward: completing spread 2 makes it at least 4, and a reader who has gone back
    // to 0 does not pull the writing back.
    currentAnimateIndex = std::max(currentAnimateIndex, startIndex + 2);
}

void DiaryPanel::InstantStopAllPageAnimation() {
    if (!onAnimate) return;
    for (int index = startNewDiaryIndex; index < PageCount(); ++index) InstantShowPage(index, false);
    // The chain clears this itself when it runs past the last page, but not when it halts at a
    // closed spread.
    onAnimate = false;
}

void DiaryPanel::InstantShowPage(int index, bool includeNextIndex) {
    if (DiaryPageUI* page = PageAt(index)) page->InstantShowPage();
    if (includeNextIndex) InstantShowPage(index + 1, false);
}

}  // namespace Kelmor
