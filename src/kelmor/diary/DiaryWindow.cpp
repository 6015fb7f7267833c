/*
 * Switches a window between its panels and keeps the book in step with the panel that is open. The
 * tab buttons and the diary button all go through OpenPanel, which remembers the active panel in
 * currentPanel. Each opening of the window lays the book out anew from the unlocked records and
 * goes to the objectives.
 */
#include "kelmor/diary/DiaryWindow.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/diary/book/DiaryPanel.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"

namespace Kelmor {

ENGINE_REGISTER(DiaryWindow);

void DiaryWindow::Describe(Engine::Type<DiaryWindow>& type) {
    using Self = DiaryWindow;
    type.Base<BaseWindow>()
        .Field("tabButtonPairList", &Self::tabButtonPairList)
        .Required("defaultPanel", &Self::defaultPanel)
        .Required("diaryPanel", &Self::diaryPanel)
        .Required("objectivePanel", &Self::objectivePanel)
        .Required("diaryObject", &Self::diaryObject)
        .Field("openDiaryButton", &Self::openDiaryButton);
}

void DiaryWindow::OnInitialize() {
    // Tabs with no button or no panel go first, since the code below uses both without a check.
    std::erase_if(tabButtonPairList, [](const auto& tab) { return !tab.key || !tab.value; });
    for (const auto& tab : tabButtonPairList) {
        tab.key->onClick.AddListener({this, [this, panel = tab.value] { OpenPanel(*panel); }});
    }
    if (openDiaryButton) openDiaryButton->onClick.AddListener({this, &DiaryWindow::OpenDiaryPanel});
    OpenPanel(*defaultPanel);
}

void DiaryWindow::OnOpenWindow() {
    const DiaryDataList& unlocked = GameManager::Instance().playerDataManager->UnlockedDiaryList();
    diaryPanel->ShowDiary(unlocked, {this, &DiaryWindow::OpenPanelObjectivePanel});
    if (openDiaryButton) openDiaryButton->GetObject().SetActive(!unlocked.empty());
    SetTabsButtonsState(!unlocked.empty());
    OpenPanelObjectivePanel();
}

void DiaryWindow::OpenPanel(Engine::Object& panel) {
    if (currentPanel == &panel) return;
    if (currentPanel) currentPanel->SetActive(false);
    panel.SetActive(true);
    currentPanel = &panel;
    diaryPanel->DisableAllPaper();
    diaryPanel->OpenPage(0);
}

void DiaryWindow::OpenDiaryPanel() {
    OpenPanel(*diaryObject);
    // When the diary is already open, OpenPanel returns early, so this call is what turns the book
    // back to its first spread.
    diaryPanel->OpenPage(0);
}

void DiaryWindow::SetTabsButtonsState(bool hasDiary) {
    const auto isAvailable = [&](const auto& tab) { return hasDiary || tab.value != diaryObject; };
    // With one tab for the objectives, one for the diary and no diary yet, one is left, so both
    // are hidden. With a third tab, two are left and only the diary's is hidden.
    const bool hasChoice = std::ranges::count_if(tabButtonPairList, isAvailable) > 1;
    for (const auto& tab : tabButtonPairList) tab.key->GetObject().SetActive(hasChoice && isAvailable(tab));
}

}  // namespace Kelmor
