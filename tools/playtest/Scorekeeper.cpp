/*
 * Counts the game's progress by listening to its event channels and by looking at it once a frame.
 * OnGameBegun looks up the game's objects, and the handlers for mornings and penalties rely on
 * them. The frame handler also notes what an open summary shows, which OnDayEnd then holds against
 * the real change in money. The counts outlast the game, so one Scorekeeper serves a whole
 * session.
 */
#include "playtest/Scorekeeper.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/content/AssetLibrary.h"
#include "kelmor/conclusion/ConclusionManager.h"
#include "kelmor/conclusion/ConclusionSO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/summary/SummaryData.h"
#include "kelmor/gameplay/summary/SummaryWindow.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/penalty/PenaltyEventChannelSO.h"
#include "kelmor/penalty/PenaltySO.h"
#include "orvex/scene_management/GameSceneDataSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "playtest/Session.h"

namespace Playtest {

using namespace Engine;
using namespace Kelmor;

namespace {

// An event on any of these channels restarts the count of frames by which Player::LetWork detects
// a stall.
constexpr std::string_view ADVANCE_CHANNELS[] = {
    "SceneReadyChannel",   "DayPrepareChannel",     "DayStartChannel",
    "CarReachGateChannel", "FinishActivityChannel", "ConversationEntryChannel",
    "BalloonEntryChannel", "DayEndChannel",         "DayFinishChannel"};

/// Each line as the summary shows it, with its sign. The opening money is not among them.
float AddUpLines(const SummaryData& summary) {
    // Income adds and costs subtract: a salary of 100, a penalty of 20 and purchases of 30 come to
    // 50. A line added to the summary must be added here too, or OnDayEnd will warn of a
    // difference.
    return summary.salary + summary.governmentFlyerReward + summary.reportReward + summary.gift + summary.corruption -
           summary.donation - summary.penalty + summary.jossEarning - summary.Objective() -
           summary.dailyConsumption->GetTotalPrice() - summary.GetTotalPurchased();
}

/// A warning does not. The season's last word is no game over, as the credits follow it.
bool EndsTheStory(const ConclusionSO& conclusion) {
    return conclusion.isGameOver || conclusion.GetTriggerTime() == ConclusionTriggerTime::AfterDiary;
}

void Hear(std::string_view channel, Callback<> listener) {
    Assets().Get<Orvex::BaseEventChannelSO>(channel).RegisterListener(std::move(listener));
}

}  // namespace

Scorekeeper::Scorekeeper(Session& session) : session(session) {
    session.onRestart.Add({this, &Scorekeeper::Listen});
    session.onFrame.Add({this, &Scorekeeper::OnFrame});
    Listen();
}

// Runs at construction and again after each restart, and resets nothing, so the counts carry on.
// Some channels get two listeners, one for the advance and one for the event itself.
void Scorekeeper::Listen() {
    for (const std::string_view channel : ADVANCE_CHANNELS)
        Hear(channel, {this, [this] { lastAdvance = session.Measured().frames; }});
    Hear("GameManagerInitializeChannel", {this, &Scorekeeper::OnGameBegun});
    Hear("DayPrepareChannel", {this, &Scorekeeper::OnMorning});
    Hear("DayEndChannel", {this, &Scorekeeper::OnDayEnd});
    Hear("FinishActivityChannel", {this, [this] { ++progress.cars; }});
    Hear("DayFinishChannel", {this, [this] { hasFinishedDay = true; }});
    Assets()
        .Get<PenaltyEventChannelSO>("PenaltyChannel")
        .RegisterListener(PenaltyEventChannelSO::Listener(this, &Scorekeeper::OnPenalty));
    Assets()
        .Get<Orvex::SceneDataEventChannelSO>("SceneReadyChannel")
        .RegisterListener(Orvex::SceneDataEventChannelSO::Listener(this, &Scorekeeper::OnSceneReady));
}

void Scorekeeper::OnGameBegun() {
    game = GameManager::FindInstance();
    endings = AllScenes().FindComponent<ConclusionManager>();
    progress.day = game->playerDataManager->Day();
    progress.ending.clear();
    // Without this, a day finished in an earlier game would make the first morning of the new one
    // count as a night.
    hasFinishedDay = false;
    isInGame = true;
    summaryWindow = AllScenes().FindComponent<SummaryWindow>();
    // A summary left over from an earlier game must not be compared with this one's money.
    summaryOpening.reset();
    summaryLines.reset();
}

void Scorekeeper::OnMorning() {
    // Not every frame: the record moves on to the next day in the evening, even after the last.
    progress.day = game->playerDataManager->Day();
    progress.ending.clear();
    // Only a morning that follows a finished day counts as a night. The exchange also clears the
    // flag, so one finished day cannot count twice.
    if (!std::exchange(hasFinishedDay, false)) return;
    ++progress.nights;
    Log::Info(fmt::format("day {} begins with Rb {}, after {} cars and {} penalties", progress.day, progress.money,
                          progress.cars, progress.penalties));
}

void Scorekeeper::ReadSummary() {
    // Only while it is open: the booking changes the larder, on which the household's costs depend.
    if (!summaryWindow || !summaryWindow->IsOpened()) return;
    const SummaryData& summary = *summaryWindow->GetShownSummary();
    // Overwritten in each frame while the window is open, so what it showed last is still here at
    // the day's end.
    summaryOpening = summary.playerMoney;
    summaryLines = AddUpLines(summary);
}

void Scorekeeper::OnDayEnd() {
    // The same channel asks for an ending once when a game begins, before any summary has been seen.
    if (!summaryLines) return;
    // With an opening of 500 and lines that come to 50, the money should now be 550.
    const float change = game->playerDataManager->Money() - *summaryOpening;
    // Sums of floats taken in a different order may differ slightly, so a hundredth is let
    // through.
    if (std::abs(change - *summaryLines) > 0.01f) {
        Log::Warning(fmt::format("the summary of day {} adds up to Rb {}, but the money changed by Rb {}", progress.day,
                                 *summaryLines, change));
    } else {
        Log::Info(fmt::format("the money changed by Rb {} on day {}, as its summary said", change, progress.day));
    }
    // Emptied so that the next day's end is checked only if a new summary has been seen.
    summaryOpening.reset();
    summaryLines.reset();
}

void Scorekeeper::OnPenalty(const Ref<PenaltySO>& penalty) {
    ++progress.penalties;
    Log::Info(fmt::format("{} on day {}, for {}", penalty->Name(), progress.day, game->GetCurrentActivity()->Name()));
}

void Scorekeeper::OnSceneReady(const Ref<Orvex::GameSceneDataSO>& scene) {
    // The event may come without a scene, and then there is nothing to count.
    if (scene) ++progress.scenes[scene->Name()];
}

void Scorekeeper::OnFrame() {
    if (!game) {
        // The exchange makes this happen once, in the first frame without a game. A game left
        // without an ending adds no playthrough.
        if (std::exchange(isInGame, false) && !progress.ending.empty()) ++progress.playthroughs;
        return;
    }
    // Read only while there is a game, so the last amount stays in the progress after it has gone.
    progress.money = game->playerDataManager->Money();
    ReadSummary();
    const ConclusionSO* ending = endings ? endings->GetCurrentConclusion() : nullptr;
    // Only ever set here. The next morning or a new game clears it, which is how a second chance
    // takes an ending back.
    if (ending && EndsTheStory(*ending)) progress.ending = ending->Name();
}

}  // namespace Playtest
