#pragma once

#include <array>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/diary/record/DiaryData.h"
#include "kelmor/gameplay/player/DiaryDataList.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Kelmor {

class DiaryPageUI;
class PamphletEntryContainer;
struct DiaryPageData;

/// The open book. It lays the pages of a list of records out in spreads, turns them, and has the newest ones written
/// one after another. A spread is named by its left page, whose index is even.
class DiaryPanel : public Engine::Component {
public:
    using Pages = std::vector<Engine::Ref<DiaryPageUI>>;

    static void Describe(Engine::Type<DiaryPanel>& type);

    // Building.
    /// Opens at the first page of the last record, whose pages count as new.
    void ShowDiary(const DiaryDataList& unlockedDiaryDataList);
    /// Opens at the first spread, from which turning back calls `onClose`.
    void ShowDiary(const DiaryDataList& unlockedDiaryDataList, Engine::Callback<> onClose);
    /// Appends the diary's pages, without stickers, and returns them.
    Pages AddDecorationPage(const DiarySO& diarySO, bool openNewPage);
    Pages AddDecorationPage(const std::vector<Engine::Ref<DiarySO>>& diarySOList, bool openNewPage);
    const Pages& GetPages() const { return pages; }

    // Turning.
    /// The spread that holds that page. An index outside the book is ignored.
    void OpenPage(int index);
    void OpenNextPage();
    void OpenPrevPage();
    void OpenLastPage();
    int GetCurrentPageIndex() const { return currentPageIndex; }
    /// -2 for an empty book.
    int GetLastPageIndex() const { return SpreadOf(PageCount() - 1); }
    bool IsOnLastPage() const { return currentPageIndex == GetLastPageIndex(); }
    /// Left and right; either may be none.
    std::array<DiaryPageUI*, 2> GetCurrentPages() const {
        return {PageAt(currentPageIndex), PageAt(currentPageIndex + 1)};
    }

    // Looks.
    /// Shows the paper edges and the buttons that suit the open spread.
    void UpdatePaperState();
    void HidePageButton();
    void DisableAllPaper();
    void ResetButtonFlipAnimation();

    // Stickers. An empty note counts as one.
    bool HaveDecorationSpace() const;
    Pages GetAllDecorationPages() const;

    // Writing the new pages. It waits at a spread that is not open.
    void AnimateDiaryPage(Engine::Callback<> callback);
    bool IsAnimating() const { return onAnimate; }
    /// Skips one fade or pause.
    void FastForwardPageAnimation();
    void InstantStopAllPageAnimation();

    Engine::WiredEvent onChangePageEvent;

protected:
    void OnCreated() override;

private:
    static int SpreadOf(int index) { return index & ~1; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    DiaryPageUI* PageAt(int index) const;

    void RemoveAllPages();
    DiaryPageUI& InstantiatePageUI(const DiaryPageData& pageData, const DecorationSettingList& decorations);
    void SetActivePage(int index, bool isActive);
    void ClosePanel();

    void AnimatePageAt(int animateIndex);
    void ContinuePageAnimation();
    void InstantStopAnimatePage(int startIndex);
    void InstantShowPage(int index, bool includeNextIndex);

    Engine::Ref<Engine::Object> leftContentTransform, rightContentTransform;
    Engine::Ref<Engine::Object> startPage, leftMiddlePage, rightMiddlePage, endPage;
    Engine::Ref<Engine::Button> nextButton, previousButton;
    Engine::Ref<Engine::Animator> nextFlipAnimator, prevFlipAnimator;
    Engine::Ref<PamphletEntryContainer> pamphletEntryContainer;
    Engine::WiredEvent onOpenLastPageEvent;

    Pages pages;
    int currentPageIndex = 0;
    Engine::Callback<> onClosePanel;
    bool previousIsClose = false;

    bool onAnimate = false;
    int startNewDiaryIndex = 0;
    int currentAnimateIndex = 0;
    Engine::Ref<DiaryPageUI> currentAnimatePage;
    Engine::Callback<> onAnimateFinishCallback;
};

}  // namespace Kelmor
