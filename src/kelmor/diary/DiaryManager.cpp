/*
 * Leads the player through the diary at the end of a day. OnSceneReady fills the book and resets
 * the steps; from then on each press of the continue button lands in CloseDiary, which chooses the
 * step from the panel's animation and hasShownDecorateOption. Stickers are read from the panel's
 * pages at the last press, when StorePage merges them into the player data and the unloading of
 * the scene is requested.
 */
#include "kelmor/diary/DiaryManager.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/diary/book/DiaryPageUI.h"
#include "kelmor/diary/book/DiaryPanel.h"
#include "kelmor/diary/sticker/DecorationWindow.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(DiaryManager);

void DiaryManager::Describe(Engine::Type<DiaryManager>& type) {
    using Self = DiaryManager;
    type.Required("playerDataSO", &Self::playerDataSO)
        .Required("continueButton", &Self::continueButton)
        .Required("continueButtonText", &Self::continueButtonText)
        .Field("continueTextHelper", &Self::continueTextHelper)
        .Field("nextDayTextHelper", &Self::nextDayTextHelper)
        .Required("decorateButton", &Self::decorateButton)
        .Required("decorateDiarySO", &Self::decorateDiarySO)
        .Required("decorationWindow", &Self::decorationWindow)
        .Required("diaryPanel", &Self::diaryPanel)
        .Field("animateNewDiary", &Self::animateNewDiary)
        .Required("sceneReadyChannel", &Self::sceneReadyChannel)
        .Required("unloadDiaryChannel", &Self::unloadDiaryChannel)
        .Required("onSaveNewDecorationChannel", &Self::onSaveNewDecorationChannel)
        .Field("onShowOptionDecorationEvent", &Self::onShowOptionDecorationEvent)
        .Field("overrideDay", &Self::overrideDay)
        .Field("overrideDayValue", &Self::overrideDayValue);
}

void DiaryManager::OnCreated() {
    continueButton->onClick.AddListener({this, &DiaryManager::CloseDiary});
    decorateButton->onClick.AddListener({this, &DiaryManager::OpenDecorateMode});
    diaryPanel->onChangePageEvent.AddListener({this, &DiaryManager::UpdateStateButtonDecorate});
    sceneReadyChannel->RegisterListener({this, &DiaryManager::OnSceneReady});
}

void DiaryManager::OnSceneReady(const Engine::Ref<Orvex::GameSceneDataSO>& gameScene) {
    // The cast gives null for a scene that is not a diary, and such an announcement changes
    // nothing.
    auto* diary = dynamic_cast<DiarySO*>(gameScene.Get());
    if (!diary) return;
    currentDiary = diary;

    const DiaryDataList& unlocked = playerDataSO->UnlockedDiaryList();
    // With nothing unlocked, the scene's own diary is shown through a record made on the spot, so
    // the book is not left empty.
    diaryPanel->ShowDiary(unlocked.empty() ? DiaryDataList{std::make_shared<DiaryData>(*diary)} : unlocked);
    continueButtonText->SetText(continueTextHelper.Text());
    decorateButton->GetObject().SetActive(false);
    // Lets another diary scene go through the same steps from the start.
    hasShownDecorateOption = false;
    if (animateNewDiary) diaryPanel->AnimateDiaryPage(nullptr);
}

// A press does one step. While a page writes itself, the first press finishes it, the second
// offers the blank page and the third stores and leaves; if the writing has ended by itself, two
// presses do. The animation is tested first, so a press cannot skip ahead of unfinished writing.
void DiaryManager::CloseDiary() {
    if (diaryPanel->IsAnimating()) {
        diaryPanel->InstantStopAllPageAnimation();
    } else if (!hasShownDecorateOption) {
        ShowOptionDecorateButton();
    } else if (currentDiary) {
        // Comes before the unload request, since the stickers are taken from pages that the panel
        // holds.
        SaveNewDecorationDiary();
        unloadDiaryChannel->RaiseEvent({.scene = currentDiary});
    }
}

void DiaryManager::ShowOptionDecorateButton() {
    continueButtonText->SetText(nextDayTextHelper.Text());
    decorateButton->GetObject().SetActive(true);
    diaryPanel->AddDecorationPage(*decorateDiarySO, true);
    hasShownDecorateOption = true;
    // The override replaces the day alone; the stickers already used still come from the player
    // data.
    decorationWindow->SetAvailableDecoration(overrideDay ? overrideDayValue : playerDataSO->Day(),
                                             playerDataSO->GetUsedDecorationList());
    onShowOptionDecorationEvent.Invoke();
    decorateButton->SnapLook();
}

void DiaryManager::OpenDecorateMode() {
    decorationWindow->OpenWindow({diaryPanel.Get(), &DiaryPanel::UpdatePaperState});
}

// Listens to the panel's page changes, so the button follows the pages in view.
void DiaryManager::UpdateStateButtonDecorate() {
    decorateButton->SetInteractable(diaryPanel->HaveDecorationSpace());
    decorateButton->SnapLook();
}

void DiaryManager::SaveNewDecorationDiary() {
    bool isAnyStored = false;
    for (const auto& page : diaryPanel->GetAllDecorationPages()) {
        // The blank page offered to the player leaves no record if it stays blank.
        if (page->IsDecorationEmpty()) continue;
        StorePage(*page);
        isAnyStored = true;
    }
    // Raised once, after the last page is stored, so listeners find all of them in the player
    // data.
    if (isAnyStored) onSaveNewDecorationChannel->RaiseEvent();
}

// A page replaces its own stickers in the record that it was built from. A new page is appended, once.
void DiaryManager::StorePage(DiaryPageUI& page) {
    PlayerData& playerData = playerDataSO->GetPlayerData();
    const std::shared_ptr<DiaryData> record = page.GetData();
    const DiaryDataList stored = playerData.GetAllDiaryDataList(record->diarySO.Get());
    // Counts among the records of this diary. A new page has no position yet and gets the one past
    // the end: with two records stored that is 2, so the test below fails and nothing is merged.
    const int position = page.recordPosition.value_or(std::ssize(stored));
    if (position < std::ssize(stored)) {
        for (const auto& setting : stored[position]->decorationSettingList) {
            // The whole record is replaced below, so the stickers of its other pages must be
            // carried over. For the page with index 1, a stored setting with key 0 is copied,
            // while the old one with key 1 is dropped in favour of the page's own.
            if (setting.key != page.GetPageData().pageIndex) record->decorationSettingList.push_back(setting);
        }
    }
    playerData.AddOrUpdateDiaryDecoration(record, position);
    // Storing the page again then updates this record instead of appending a second one.
    page.recordPosition = position;
}

}  // namespace Kelmor
