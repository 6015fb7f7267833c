#pragma once

#include <vector>

#include "kelmor/ui/window/BaseWindow.h"
#include "orvex/utility/value/Pair.h"

namespace Kelmor {

class DiaryPanel;

/// The notebook in the booth. It opens at the objectives, and has the diary so far on another tab.
class DiaryWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<DiaryWindow>& type);

protected:
    void OnInitialize() override;
    void OnOpenWindow() override;

private:
    void OpenPanel(Engine::Object& panel);
    void OpenPanelObjectivePanel() { OpenPanel(*objectivePanel); }
    void OpenDiaryPanel();
    /// Shows the tabs that have something behind them, unless that leaves only one.
    void SetTabsButtonsState(bool hasDiary);

    std::vector<Orvex::Pair<Engine::Ref<Engine::Button>, Engine::Ref<Engine::Object>>> tabButtonPairList;
    Engine::Ref<Engine::Object> defaultPanel, objectivePanel, diaryObject;
    Engine::Ref<DiaryPanel> diaryPanel;
    Engine::Ref<Engine::Button> openDiaryButton;

    Engine::Ref<Engine::Object> currentPanel;
};

}  // namespace Kelmor
