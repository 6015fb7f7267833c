/*
 * Plays the booth by raising event channels and closing windows, then polls the game frame by
 * frame until each step shows its result. A test enters through a new game or a save, closes the
 * morning window, waits for and dismisses cars, and closes the summary at the end. Both entrances
 * load the managers first, because the start settings and the location request come after them.
 */
#include "support/BoothTest.h"

#include <stdexcept>

#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/start_day/StartDayWindow.h"
#include "kelmor/gameplay/summary/SummaryWindow.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/main_menu/StartGameSettings.h"
#include "orvex/save_system/SaveLoadEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

namespace Testing {

using namespace Kelmor;

void BoothTest::StartNewGame(int day) {
    LoadManagers();
    Asset<Orvex::SaveLoadEventChannelSO>("NewGameChannel").RaiseEvent({.immediateInvokeCallback = true});
    // Assigning the whole struct puts each setting not named here back to its default, so a choice
    // from an earlier start does not linger.
    StartGameSettings::Current() = {.customStartDay = true, .startOnDay = day};
    EnterBooth();
}

void BoothTest::LoadLatestGame() {
    LoadManagers();
    bool isRead = false;
    Asset<Orvex::SaveLoadEventChannelSO>("LoadSaveChannel").RaiseEvent({.callback = [&isRead] { isRead = true; }});
    // The booth is entered only once the callback has reported the save as read. If that happened
    // during the raise, no frame runs here.
    RunUntil([&] { return isRead; }, "the save to be read");
    StartGameSettings::Current() = {.isLoadGame = true};
    EnterBooth();
}

void BoothTest::LoadManagers() {
    Engine::AllScenes().Load("managers");
    RunFrames(3);
}

void BoothTest::EnterBooth() {
    Asset<Orvex::SceneLoadRequestEventChannelSO>("LoadLocationChannel")
        .LoadScene(&Asset<Orvex::GameSceneDataSO>("GameplayScene"));
    // The instance is tested first because `Game()` dereferences it, and it may not exist until
    // some frames after the request.
    RunUntil([] { return GameManager::FindInstance() && Game().GetCurrentDay(); }, "the booth");
}

void BoothTest::CloseMorningWindow() {
    auto& window = Find<StartDayWindow>("StartDayWindow");
    RunUntil([&] { return window.IsOpened(); }, "the morning window");
    RunSeconds(1);
    window.CloseWindow();
}

void BoothTest::WaitForDriver() {
    const auto isWaiting = [] {
        const auto& visit = Game().GetCurrentPaymentData();
        const auto& served = Game().GetPaymentRecords();
        // The current visit can still be the one recorded last, with its dialogue finished.
        // Comparing the two keeps the wait from ending on a car already served. With no records
        // yet, the first driver counts.
        return visit && visit->hasFinishDialog && (served.empty() || served.back() != visit);
    };
    RunUntil(isWaiting, "a driver");
}

void BoothTest::DismissCar() {
    // Read before the raise, so a record added during the raise itself counts too. With 2 records,
    // the wait ends at the third.
    const size_t served = Game().GetPaymentRecords().size();
    Raise("DenyChannel");
    RunUntil([served] { return Game().GetPaymentRecords().size() > served; }, "the car to leave");
}

void BoothTest::CloseSummary() {
    auto& window = Find<SummaryWindow>("SummaryWindow");
    RunUntil([&] { return window.IsOpened(); }, "the summary");
    RunSeconds(2);
    window.CloseWindow(/*useTransition=*/false);
    RunUntil([&] { return !window.IsOpened(); }, "the summary to close");
}

void BoothTest::RunUntil(const std::function<bool()>& condition, const std::string& what) {
    constexpr int PATIENCE = 60 * 60;  // Frames.
    // The condition is tested before each frame, so one that already holds costs no time.
    // Otherwise up to 3600 frames run, with one last test after them before the throw.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == PATIENCE) throw std::runtime_error("waited in vain for " + what);
        RunFrames();
    }
}

GameManager& BoothTest::Game() {
    return *Engine::Ref(GameManager::FindInstance());
}

PlayerDataManager& BoothTest::Playthrough() {
    return *Game().playerDataManager;
}

void BoothTest::Raise(std::string_view channel) {
    Asset<Orvex::BaseEventChannelSO>(channel).RaiseEvent();
}

void BoothTest::NoteRaises(std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        Asset<Orvex::BaseEventChannelSO>(name + "Channel").RegisterListener(Noting(name));
}

}  // namespace Testing
