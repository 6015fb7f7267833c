#pragma once

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Animator;
}

namespace Kelmor {

class BossNoteWindow;
class DaySO;
class NewsEventChannelSO;
class NewsPanel;
class PamphletEntryContainer;
class TweenAnimation;

/// The morning desk: the newspaper if there is one, then the day's memo beside the objectives.
class StartDayWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<StartDayWindow>& type);

    using BaseWindow::CloseWindow;
    using BaseWindow::OpenWindow;
    void OpenWindow(const DaySO& daySO, Engine::Callback<> callback);
    /// It counts as closed at once, and calls back when it has faded out.
    void CloseWindow() override;

    void OnProceedButtonClicked();
    void SwitchToNewsPaperMode();
    void SwitchToObjectiveMode();

protected:
    void OnInitialize() override;

private:
    void ShowMemoFace(bool isShown);
    void HideNewspaper();
    void FinishClosing();

    Engine::Ref<BossNoteWindow> bossNoteWindow;
    Engine::Ref<Engine::Object> objectiveWindow;
    Engine::Ref<TweenAnimation> memoOpenAnimation;
    Engine::Ref<TweenAnimation> memoCloseAnimation;
    Engine::Ref<NewsPanel> newsPanel;
    Engine::Ref<NewsEventChannelSO> onSetNewsChannel;
    Engine::Ref<Engine::Button> proceedButton;
    Engine::Ref<TweenAnimation> newsPanelOpenAnimation;
    Engine::Ref<TweenAnimation> newsPanelCloseAnimation;
    Engine::Ref<Engine::Animator> animator;
    float closeAnimTime = 0;  // Seconds.
    Engine::Ref<PamphletEntryContainer> pamphletEntryContainer;
};

}  // namespace Kelmor
