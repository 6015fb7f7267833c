#pragma once

#include "kelmor/penalty/PenaltySO.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Kelmor {

/// The slip that lists one car's penalties, one to a page.
class PenaltyNotificationWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<PenaltyNotificationWindow>& type);

    using BaseWindow::OpenWindow;
    /// The list must not be empty.
    void OpenWindow(PenaltyList penalties, Engine::Callback<> onClosed);

    void OpenPage(int index);
    void OpenNextPage();
    void OpenPreviousPage();

private:
    void OnInitialize() override;
    void OnDeInitialize() override;

    void CloseAtOnce() { CloseWindow(); }
    int PageCount() const { return static_cast<int>(penaltyList.size()); }

    Engine::Ref<Engine::Text> penaltyText, valueText, pageNumberText;
    Engine::Ref<Engine::Button> nextButton, previousButton;
    Engine::Ref<Orvex::BaseEventChannelSO> closeChannel;

    PenaltyList penaltyList;
    int currentPage = 0;
};

}  // namespace Kelmor
