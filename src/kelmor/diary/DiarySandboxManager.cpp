/*
 * Runs a diary that the player decorates freely and that is kept in the global progress.
 * OnSceneReady builds the book from there; each time the tray closes, pages are added if there is
 * need and room, and the book is copied back to the progress. That copy just sets needSaveOnExit.
 * The file is written on leaving, when CloseDiary gives the scene loader a task that WriteBook
 * completes after the save.
 */
#include "kelmor/diary/DiarySandboxManager.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/diary/book/DiaryPageUI.h"
#include "kelmor/diary/book/DiaryPanel.h"
#include "kelmor/diary/sticker/DecorationWindow.h"
#include "kelmor/gameplay/player/GlobalProgressSO.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

namespace Kelmor {

using Engine::Wait;

namespace {

// Seconds: for the screen to darken or clear, and for the saving indicator to be read.
constexpr float FADE_TIME = 0.5f;
constexpr float INDICATOR_TIME = 2;

// Kept as a service, so that the static IsSandboxMode can answer callers that hold no reference to
// the manager.
struct Shared {
    Engine::Ref<DiarySandboxManager> instance;
};

// Accepts null, as the list of current pages may have entries without a page.
bool HaveDecoration(const DiaryPageUI* page) {
    return page && !page->IsDecorationEmpty();
}

}  // namespace

ENGINE_REGISTER(DiarySandboxManager);

void DiarySandboxManager::Describe(Engine::Type<DiarySandboxManager>& type) {
    using Self = DiarySandboxManager;
    type.Field("maxDiaryPages", &Self::maxDiaryPages)
        .Required("globalProgressSO", &Self::globalProgressSO)
        .Required("mainMenuScene", &Self::mainMenuScene)
        .Required("diaryPanel", &Self::diaryPanel)
        .Required("mainMenuButton", &Self::mainMenuButton)
        .Required("decorateButton", &Self::decorateButton)
        .Required("decorateDiarySO", &Self::decorateDiarySO)
        .Required("decorationWindow", &Self::decorationWindow)
        .Required("loadSceneChannel", &Self::loadSceneChannel)
        .Required("sceneReadyChannel", &Self::sceneReadyChannel)
        .Required("onSaveNewDecorationChannel", &Self::onSaveNewDecorationChannel)
        .Action("RemoveCurrentPage", &Self::RemoveCurrentPage);
}

bool DiarySandboxManager::IsSandboxMode() {
    return static_cast<bool>(Engine::Service<Shared>().instance);
}

void DiarySandboxManager::OnCreated() {
    Engine::Service<Shared>().instance = this;
    mainMenuButton->onClick.AddListener({this, &DiarySandboxManager::CloseDiary});
    decorateButton->onClick.AddListener({this, &DiarySandboxManager::OpenDecorateMode});
    sceneReadyChannel->RegisterListener({this, &DiarySandboxManager::OnSceneReady});
}

void DiarySandboxManager::OnSceneReady() {
    const GlobalProgressData& progress = globalProgressSO->GetGlobalProgressData();
    diaryPanel->ShowDiary(progress.playerDiaryDataList);
    // An empty book gets two blank pages, and gets them before OpenPage needs something to open.
    if (diaryPanel->GetPages().empty()) diaryPanel->AddDecorationPage({decorateDiarySO, decorateDiarySO}, true);
    diaryPanel->OpenPage(progress.lastPlayerDiaryIndex);
    decorationWindow->SetAvailableDecoration(progress.GetMaxReachedDay(), globalProgressSO->GetUsedDecorationList());
}

void DiarySandboxManager::OpenDecorateMode() {
    decorationWindow->OpenWindow({this, &DiarySandboxManager::OnTrayClosed});
}

// The order matters: pages added first are covered by both the refresh of the paper and the copy
// to the progress.
void DiarySandboxManager::OnTrayClosed() {
    if (diaryPanel->IsOnLastPage()) AddNewPages();
    diaryPanel->UpdatePaperState();
    SaveNewDecorationDiary();
}

void DiarySandboxManager::AddNewPages() {
    // If maxDiaryPages were 20 with 19 records kept, room would be 1 and a single page would be
    // added instead of two; with 20 or more, none.
    const int room = maxDiaryPages - static_cast<int>(globalProgressSO->PlayerDiaryDataList().size());
    // While the open pages are blank, no more are added, so opening and closing the tray does not
    // make the book grow.
    if (room <= 0 || std::ranges::none_of(diaryPanel->GetCurrentPages(), HaveDecoration)) return;
    diaryPanel->AddDecorationPage(std::vector(std::min(room, 2), decorateDiarySO), false);
}

// Takes the stickers off the open pages and hands them back to the decoration window; the pages
// themselves stay in the book.
void DiarySandboxManager::RemoveCurrentPage() {
    bool isAnyRemoved = false;
    for (const DiaryPageUI* page : diaryPanel->GetCurrentPages()) {
        if (!page) continue;
        for (DecorationEntry* entry : page->GetDecorationEntries()) {
            decorationWindow->ReturnDecorationToInventory(*entry);
            isAnyRemoved = true;
        }
    }
    if (isAnyRemoved) SaveNewDecorationDiary();
}

void DiarySandboxManager::SaveNewDecorationDiary() {
    // Blank pages are copied too, so that a record's index equals its page's place in the book:
    // the third page goes to index 2.
    for (int index = 0; const auto& page : diaryPanel->GetPages()) {
        globalProgressSO->AddOrUpdateDiaryDecoration(page->GetData(), index++);
    }
    needSaveOnExit = true;
}

void DiarySandboxManager::CloseDiary() {
    // A second press while the scene is leaving is ignored; it would start another load and
    // another save.
    if (std::exchange(isLeaving, true)) return;
    // Set before the task is made, so that a save includes the page to open next time.
    globalProgressSO->GetGlobalProgressData().lastPlayerDiaryIndex = diaryPanel->GetCurrentPageIndex();
    loadSceneChannel->RaiseEvent({.scene = mainMenuScene, .asyncTask = SaveDiaryAsync()});
}

Engine::Task DiarySandboxManager::SaveDiaryAsync() {
    // With no change to write, leaving skips the saving indicator and its waits.
    if (!needSaveOnExit) return {};
    Engine::TaskSource written;
    // Taken before the source is moved into the routine, which completes it later.
    Engine::Task task = written.GetTask();
    StartRoutine(WriteBook(std::move(written)));
    return task;
}

// The scene loader waits for this behind a black screen, so it ends well whatever happens to the file.
Engine::Routine DiarySandboxManager::WriteBook(Engine::TaskSource written) {
    // Unscaled time, so a paused or slowed game does not hold up the loader. The three waits add
    // up to 0.5 + 2 + 0.5 = 3 seconds.
    co_await Wait::UnscaledSeconds(FADE_TIME);
    // Guarded apart from the save, so that a failing listener does not keep the file from being
    // written.
    Engine::Log::Guard(this, [this] { onSaveNewDecorationChannel->RaiseEvent(); });
    Engine::Callback<> hideIndicator;
    Engine::Log::Guard(this, [&hideIndicator] {
        // Assigned before the save starts, so the indicator can still be hidden if saving fails.
        hideIndicator = Orvex::SaveSystemManager::ShowSaveIndicatorScreen();
        Orvex::SaveSystemManager::SaveGlobalGameProgression();
    });
    co_await Wait::UnscaledSeconds(INDICATOR_TIME);
    hideIndicator();
    co_await Wait::UnscaledSeconds(FADE_TIME);
    // Releases the scene loader, which would otherwise go on waiting.
    written.Complete(0);
}

}  // namespace Kelmor
