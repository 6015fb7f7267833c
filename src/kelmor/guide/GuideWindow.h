#pragma once

#include <vector>

#include "kelmor/guide/GuideSO.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Kelmor {

class GuideEventChannelSO;

/// The rule book: the pages of every unlocked chapter that is not about an offence, one at a time.
class GuideWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<GuideWindow>& type);

    /// Rebuilds the pages. The page number stays, as far as there are pages.
    virtual void SetGuideContent(const GuideList& guideList);
    virtual void ForceOpenWindow() { OpenWindow(nullptr, nullptr, UseTransition()); }
    /// Opens at a chapter's first page. `onClose` runs at the next close, even if it was open already.
    void OpenStartDayGuide(GuideSO* guideSO, const GuideList& unlockedGuides, Engine::Callback<> onClose,
                           int windowIndex);

    /// Clamped to the pages there are.
    void ChangePage(int pageIndex);
    void ShowNextGuide();
    void ShowPreviousGuide();

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnOpenWindow() override { ChangePage(currentGuideIndex); }

    virtual bool ShouldSkipGuide(const GuideSO& guide) const { return guide.isOffenseRelated; }
    virtual void CreateGuideContent(GuideSO& guide);
    int PageCount() const { return static_cast<int>(guideObjectList.size()); }
    /// Hides them too, as they last until the end of the frame.
    static void DestroyChildren(const Engine::Object& parent);

private:
    int FirstPageOf(const GuideSO* chapter, const GuideList& guideList) const;
    void SetActivePageButton() const;
    void ResetPosition(int windowIndex);

    Engine::Ref<Engine::Object> guideParentContent;
    Engine::Ref<Engine::Button> previousButton, nextButton;
    Engine::Ref<GuideEventChannelSO> onUnlockNewGuideChannel, onOpenGuideWindowChannel;
    Engine::Ref<SendToTopUIBehaviour> sendToTopUIBehaviorComponent;
    /// Where it opens in the morning: alone, then beside the other guide.
    std::vector<Engine::Ref<Engine::Transform>> startDayGuidePositions;

    std::vector<Engine::Ref<Engine::Object>> guideObjectList;
    int currentGuideIndex = 0;
};

}  // namespace Kelmor
