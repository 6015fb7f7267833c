/*
 * Drives a working day from morning to evening as a chain of steps, each handing the next to an
 * animation, window, channel or loader as a callback. Initialize enters the chain once, at the
 * summary or the morning. The morning leads to the shift, where ServeNextCar and FinishActivity
 * alternate until the schedule offers no activity; the evening runs through summary, dialogue,
 * cutscene and diary to a save and the next morning. currentDay, paymentRecords and the player's
 * record carry state between steps. An ending can stop the chain at the steps that test
 * IsHeldByEnding.
 */
#include "kelmor/gameplay/GameManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "kelmor/boss_note/BossNoteRuleSO.h"
#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "kelmor/diary/record/DiarySO.h"
#include "kelmor/environment/MaraVictoryPoseObject.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DayDatabaseSO.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/loop/DayReplay.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/start_day/StartDayAnimation.h"
#include "kelmor/gameplay/start_day/StartDayWindow.h"
#include "kelmor/gameplay/summary/SummaryWindow.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/main_menu/StartGameSettings.h"
#include "kelmor/monologue/MonologueEventChannelSO.h"
#include "kelmor/objective/ObjectiveEventChannel.h"
#include "kelmor/objective/ObjectiveManager.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/save_system/SaveLoadEventChannelSO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/scene_management/channel/LoadingScreenEventChannelSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/utility/Utils.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Kelmor {

using Engine::Callback;
using SaveLocation = PlayerData::SaveLocation;

namespace {

constexpr float FADE_DURATION = 0.5f;

// True when at least one rule that the memo matches to this visit comes to Detain, judged together
// with the other matched rules. A visit that matches no rule gives false.
bool DemandsDetention(const BossNoteSO& memo, const PaymentData& visit) {
    const auto rules = memo.GetMatchRules(visit);
    return std::ranges::any_of(
        rules, [&](const auto& rule) { return rule->IsSameResolution(BossNoteRuleSO::Resolution::Detain, rules); });
}

}  // namespace

ENGINE_REGISTER(GameManager);

void GameManager::Describe(Engine::Type<GameManager>& type) {
    using Self = GameManager;
    type.Required("playerDataManager", &Self::playerDataManager)
        .Required("carManager", &Self::carManager)
        .Required("cashierWindow", &Self::cashierWindow)
        .Required("startDayWindow", &Self::startDayWindow)
        .Required("summaryWindow", &Self::summaryWindow)
        .Required("visit", &Self::visit)
        .Required("newGuides", &Self::newGuides)
        .Required("accounting", &Self::accounting)
        .Required("startDayTransitionReferenceSO", &Self::startDayTransitionReferenceSO)
        .Required("maraVictoryAnimationReferenceSO", &Self::maraVictoryAnimationReferenceSO)
        .Required("timeLimitReachedVariableSO", &Self::timeLimitReachedVariableSO);

    type.Required("onGameManagerInitializeChannel", &Self::onGameManagerInitializeChannel)
        .Required("onContinueFromSummaryChannel", &Self::onContinueFromSummaryChannel)
        .Required("onDayPrepareChannel", &Self::onDayPrepareChannel)
        .Required("onDayStartChannel", &Self::onDayStartChannel)
        .Required("onStartActivityChannel", &Self::onStartActivityChannel)
        .Required("onFineCheckActiveChannel", &Self::onFineCheckActiveChannel)
        .Required("onFinishActivityChannel", &Self::onFinishActivityChannel)
        .Required("onDayPrepareFinishChannel", &Self::onDayPrepareFinishChannel)
        .Field("onMonologueEndDayFinishChannel", &Self::onMonologueEndDayFinishChannel)
        .Required("onDayEndChannel", &Self::onDayEndChannel)
        .Required("onDayFinishChannel", &Self::onDayFinishChannel);

    type.Required("closeTollGateChannel", &Self::closeTollGateChannel)
        .Required("triggerObjectiveChannel", &Self::triggerObjectiveChannel)
        .Required("triggerMonologueChannel", &Self::triggerMonologueChannel)
        .Required("triggerDialogChannel", &Self::triggerDialogChannel)
        .Required("fadeChannel", &Self::fadeChannel)
        .Required("dummyLoadingScreenChannel", &Self::dummyLoadingScreenChannel)
        .Required("loadCutsceneChannel", &Self::loadCutsceneChannel)
        .Required("loadDiarySceneChannel", &Self::loadDiarySceneChannel)
        .Required("resetSaveChannel", &Self::resetSaveChannel)
        .Required("saveGameOnDayEndChannel", &Self::saveGameOnDayEndChannel)
        .Required("saveGameChannel", &Self::saveGameChannel);

    type.Required("onSceneReadyChannel", &Self::onSceneReadyChannel)
        .Field("triggerOpenCashierWindowChannel", &Self::triggerOpenCashierWindowChannel)
        .Field("onAddOffenseChannel", &Self::onAddOffenseChannel)
        .Field("confiscateTrunkItemChannel", &Self::confiscateTrunkItemChannel)
        .Required("tollGateOpenedChannel", &Self::tollGateOpenedChannel)
        .Required("onTakeCatMoneyChannel", &Self::onTakeCatMoneyChannel)
        .Required("onSetCatMoneyMonologueChannel", &Self::onSetCatMoneyMonologueChannel)
        .Required("autoCalculateDayResultChannel", &Self::autoCalculateDayResultChannel)
        .Required("pauseGameChannel", &Self::pauseGameChannel)
        .Required("resumeGameChannel", &Self::resumeGameChannel);
}

template <class Use>
void GameManager::ForEachListener(Use use) {
    use(onSceneReadyChannel, Callback<>{this, &GameManager::Initialize});
    use(triggerOpenCashierWindowChannel, Callback<>{this, &GameManager::ToggleOpenCashierWindow});
    use(onAddOffenseChannel, OffenseEventChannelSO::Listener{this, &GameManager::UpdateFoundOffence});
    use(confiscateTrunkItemChannel, Callback<>{this, &GameManager::ConfiscateCurrentPaymentDataTrunkItem});
    use(tollGateOpenedChannel, Callback<>{&visit, &VisitDirector::OnTollGateOpened});
    use(onTakeCatMoneyChannel, Orvex::IntEventChannelSO::Listener{this, &GameManager::OnTakeCatMoney});
    use(onSetCatMoneyMonologueChannel, MonologueEventChannelSO::Listener{this, &GameManager::SetCatMoneyMonologue});
    use(autoCalculateDayResultChannel, Callback<>{this, &GameManager::AutoCalculateDayResult});
    use(pauseGameChannel, Callback<>{this, &GameManager::PauseGame});
    use(resumeGameChannel, Callback<>{this, &GameManager::ResumeGame});
}

void GameManager::OnCreated() {
    Singleton::OnCreated();
    // A second instance stops here without registering, so one event is not handled twice.
    if (!IsStoredInstance()) return;
    ForEachListener([](const auto& channel, const auto& listener) {
        if (channel) channel->RegisterListener(listener);
    });
}

void GameManager::OnDestroyed() {
    Singleton::OnDestroyed();
    ForEachListener([](const auto& channel, const auto& listener) {
        if (channel) channel->RemoveListener(listener);
    });
}

CarTypeSO* GameManager::GetCurrentCarType() const {
    return GetCurrentPaymentData() ? GetCurrentPaymentData()->GetCarType() : nullptr;
}

PlayerData& GameManager::Record() const {
    return playerDataManager->playerDataSO->GetPlayerData();
}

void GameManager::UpdateCurrentDay() {
    // Points at the database's entry for the player's current day number. Changing the number does
    // not move this pointer, so between PrepareFinishDay and PlayTVCutscene it still names the day
    // just played.
    currentDay = &dayDatabaseSO->GetDaySetting(playerDataManager->Day());
}

void GameManager::ReleaseUnshownPages(bool evenSentAhead) {
    // Runs at the end of the frame rather than inside the calling step. The flag chooses whether
    // pages sent ahead go as well; StartDay leaves them, since the shift and its summary will need
    // them.
    StartRoutine(Orvex::Utils::WaitForEndOfFrameRoutine(evenSentAhead ? &Engine::Atlas::ReleaseUnusedPagesEvenSentAhead
                                                                      : &Engine::Atlas::ReleaseUnusedPages));
}

// The beginning of a game.

void GameManager::Initialize() {
    // The scene-ready channel can fire again for later scenes, but only the first call sets up the
    // game.
    if (std::exchange(hasInitialize, true)) return;
    isGameOver = false;
    dayDatabaseSO = DayDatabaseSO::FindRegistered();

    DayReplay replay(*dayDatabaseSO, *playerDataManager);
    // A loaded game rebuilds its state from the saved record; a new one starts afresh and is moved
    // on to its start day. Both must finish before UpdateCurrentDay reads the day number.
    if (StartGameSettings::Current().isLoadGame) {
        playerDataManager->Reinitialize();
        replay.ReInitializeDay();
    } else {
        StartNewGame(replay);
    }
    UpdateCurrentDay();

    // A game may be loaded with an ending already due, so it begins as if a summary had just been booked.
    stepAfterDayEnd = &GameManager::ResumeAtCheckpoint;
    onGameManagerInitializeChannel->RaiseEvent();
    onDayEndChannel->RaiseEvent();
    playerDataManager->RaiseEventUnlockedGuides();
    replay.InvokeDayEvents();
    ContinueFinishDay();
}

void GameManager::StartNewGame(DayReplay& replay) {
    resetSaveChannel->RaiseEvent({.immediateInvokeCallback = true});
    // Starts at day 1 whatever the start day is, and StartOnDay then takes the game there. A
    // custom start on day 5 therefore goes through the same setup as a normal game first.
    playerDataManager->Initialize(1, GameConfigurationSO::ActiveConfiguration().startMoney);

    // Objectives of the days that are skipped must already count down.
    ObjectiveManager::SetHasInitialized(true);
    const StartGameSettings& settings = StartGameSettings::Current();
    const int startDay = settings.customStartDay ? settings.startOnDay : GameConfigurationSO::Instance().startOnDay;
    replay.StartOnDay(startDay, *triggerObjectiveChannel);
}

void GameManager::ResumeAtCheckpoint() {
    // OpenSummaryWindow stores both values and ContinueNextDay resets both, so a save made at the
    // summary reopens it and one made afterwards begins with the morning. Without summary data the
    // morning is used whatever the location says.
    if (Record().saveLocation == SaveLocation::Summary && Record().summaryData) {
        ContinueOnSummaryWindow();
    } else {
        PlayStartDayAnimation();
    }
}

void GameManager::ContinueOnSummaryWindow() {
    onContinueFromSummaryChannel->RaiseEvent(currentDay.Get());
    // The pose gets an empty callback, because the summary below opens at once instead of waiting
    // for it.
    TryPlayVictoryPose({});
    const auto dueObjectives = playerDataManager->playerDataSO->GetDueDateObjectiveList();
    ShowSummary(summaryWindow->GetSummaryData(*Record().summaryData, dueObjectives, *currentDay));
}

// The morning.

void GameManager::PlayStartDayAnimation() {
    if (IsHeldByEnding()) return;
    // The title takes its number from the player's data, since currentDay may still mean yesterday
    // until PlayTVCutscene. Without a title animation the cutscene step follows directly.
    if (auto* title = startDayTransitionReferenceSO->GetComponent<StartDayAnimation>()) {
        title->PlayTransition(playerDataManager->Day(), {this, &GameManager::PlayTVCutscene});
    } else {
        PlayTVCutscene();
    }
}

void GameManager::PlayTVCutscene() {
    UpdateCurrentDay();
    loadCutsceneChannel->RaiseAutoResolveEvent(
        {.scene = currentDay->tvCutscene, .callback = {this, &GameManager::PrepareStartDay}});
}

void GameManager::PrepareStartDay() {
    if (isGameOver) return;
    UpdateCurrentDay();
    currentDay->onDayStart.Invoke();
    if (currentDay->triggerObjective) triggerObjectiveChannel->RaiseEvent(*currentDay->triggerObjective);

    StartRoutine(Orvex::Utils::WaitForEndOfFrameRoutine({this, &GameManager::SendCarsAhead}));
    // Yesterday's takings and leftovers are cleared before onDayPrepareChannel goes out, so
    // whatever its listeners set, such as a cat-money monologue, belongs to today. Clearing them
    // afterwards would lose it.
    paymentRecords.clear();
    catMoney = 0;
    cashierWindow->ClearPamphletOnChangeCashPanel();
    cashierWindow->SpawnPamphletOnChangeCashPanel(currentDay->pamphletSOList);
    catMoneyMonologue = nullptr;

    onDayPrepareChannel->RaiseEvent(currentDay.Get());
    startDayWindow->OpenWindow(*currentDay, {this, &GameManager::OpenNewGuide});
}

void GameManager::SendCarsAhead() {
    // The morning is still behind its fade, and pages that nothing drew may have been freed since yesterday. What the
    // news showed goes first, so that it and the cars are not held at once.
    Engine::Atlas::ReleaseUnusedPages();
    carManager->PrepareCarLooks();
    // The summary opens in sight at the shift's end, after the monologue and the pose: its pages, the household's
    // among them, are kept from here to the day's end, where reading them then would hold up a frame in sight.
    summaryWindow->SendPagesAhead();
    // The guide opens at the pages that the morning unlocks, which are made only then.
    for (const Engine::Ref<GuideSO>& guide : currentDay->newUnlockedGuides) {
        for (const Engine::Template<>& page : guide->GetContents()) {
            if (page) Engine::Service<Engine::Renderer>().Prepare(*page);
        }
    }
}

void GameManager::OpenNewGuide() {
    playerDataManager->UnlockFeature(*currentDay);
    // Features are unlocked on every day, guides only when the day says so. The fine check is
    // announced after the guides, since what was just unlocked may change its answer.
    if (!currentDay->unlockGuide) return PlayStartDayMonologue();

    playerDataManager->UnlockGuide(currentDay->newUnlockedGuides);
    AnnounceFineCheck();
    newGuides.OpenGuides(*currentDay, *playerDataManager, {this, &GameManager::PlayStartDayMonologue});
}

void GameManager::PlayStartDayMonologue() {
    const MonologueSO* monologue = currentDay->startDayMonologue.Get();
    // The day's own monologue wins; one set for cat money plays only when the day has none. With
    // neither, null goes out, still with StartDay as the callback.
    triggerMonologueChannel->RaiseEventAutoResolve(monologue ? monologue : catMoneyMonologue,
                                                   {this, &GameManager::StartDay});
}

void GameManager::StartDay() {
    ReleaseUnshownPages();
    onDayStartChannel->RaiseEvent(currentDay.Get());
    schedule = ActivitySchedule(*currentDay);
    ServeNextCar();
}

// The shift.

void GameManager::ServeNextCar() {
    // The time limit is read only here, between cars, so one reached during a visit is first seen
    // once that car has finished. When no activity is offered, the shift closes and the evening
    // starts.
    if (const ActivitySO* activity = schedule.GetPlayableActivity(timeLimitReachedVariableSO->GetBoolValue())) {
        StartActivity(*activity);
    } else {
        onDayPrepareFinishChannel->RaiseEvent();
        StartEndDayMonologue();
    }
}

void GameManager::StartActivity(const ActivitySO& activity) {
    // The visit, the car and the cashier are all handed this one object, and FinishActivity adds
    // it to paymentRecords. A change made during the visit, such as a found offense, therefore
    // reaches the summary.
    const std::shared_ptr<PaymentData> paymentData = activity.CreatePaymentData(*playerDataManager);
    visit.Begin(activity.GetActivitySO(), paymentData, *cashierWindow);
    onStartActivityChannel->RaiseEvent();

    carManager->SpawnCar(paymentData, {&visit, &VisitDirector::OnCarReachTollGate},
                         {this, &GameManager::FinishActivity});
    cashierWindow->SetPayment(*GetCurrentActivity(), paymentData, {this, &GameManager::DetainDriver});
    AnnounceFineCheck();
}

void GameManager::FinishActivity() {
    // Recorded before ServeNextCar, which may begin a new visit and so replace the current payment
    // data. With three cars served, the list holds three records in the order they finished.
    paymentRecords.push_back(GetCurrentPaymentData());
    closeTollGateChannel->RaiseEvent();
    onFinishActivityChannel->RaiseEvent();
    ServeNextCar();
}

void GameManager::AnnounceFineCheck() const {
    onFineCheckActiveChannel->RaiseEvent(playerDataManager->HasUnlockAnyOffense());
}

void GameManager::ToggleOpenCashierWindow() {
    cashierWindow->ToggleOpenWindow({&visit, &VisitDirector::EnableTollGateControl},
                                    {&visit, &VisitDirector::DenyPayment});
}

void GameManager::DetainDriver() {
    PaymentData& paymentData = *GetCurrentPaymentData();
    // The bonus depends on the day having a memo whose matched rules ask for detention, and is
    // added before the visit carries the detention out. Otherwise the driver is still detained,
    // with detainMoney unchanged here.
    if (currentDay->bossNoteSO && DemandsDetention(*currentDay->bossNoteSO, paymentData)) {
        paymentData.detainMoney += GameConfigurationSO::ActiveConfiguration().moneyOnSuccessDetain;
    }
    visit.DetainDriver();
}

void GameManager::UpdateFoundOffence(OffenseSO* offenseSO) {
    if (GetCurrentPaymentData()) GetCurrentPaymentData()->AddFoundOffense(offenseSO);
}

void GameManager::ConfiscateCurrentPaymentDataTrunkItem() {
    if (GetCurrentPaymentData()) GetCurrentPaymentData()->ConfiscateTrunkItem();
}

// The evening.

void GameManager::StartEndDayMonologue() {
    triggerMonologueChannel->RaiseEventAutoResolve(currentDay->endDayMonologue.Get(),
                                                   {this, &GameManager::FinishEndDayMonologue});
}

void GameManager::FinishEndDayMonologue() {
    if (onMonologueEndDayFinishChannel) onMonologueEndDayFinishChannel->RaiseEvent();
    PlayVictoryAnimation();
}

void GameManager::PlayVictoryAnimation() {
    if (IsHeldByEnding()) return;
    // Just one of two paths opens the summary: the pose's callback when there is a pose object, or
    // the direct call when there is none.
    if (!TryPlayVictoryPose({this, &GameManager::OpenSummaryWindow})) OpenSummaryWindow();
}

bool GameManager::TryPlayVictoryPose(Callback<> onFinish) const {
    auto* pose = maraVictoryAnimationReferenceSO->GetComponent<MaraVictoryPoseObject>();
    if (pose) pose->PlayAnimation(std::move(onFinish), currentDay->GetVictoryAnimation());
    return pose != nullptr;
}

// Builds a summary from the day's records without applying it; that is left to the caller.
std::shared_ptr<SummaryData> GameManager::CreateSummary() const {
    const auto dueObjectives = playerDataManager->playerDataSO->GetDueDateObjectiveList();
    return summaryWindow->GetSummaryData(paymentRecords, *playerDataManager, dueObjectives, *currentDay, catMoney);
}

void GameManager::OpenSummaryWindow() {
    // Data and location are set before the save goes out, so loading that save reopens this
    // summary. The results are applied only in PrepareFinishDay, after the window, so the saved
    // record does not yet hold them.
    Record().summaryData = CreateSummary();
    Record().saveLocation = SaveLocation::Summary;
    ShowSummary(Record().summaryData);
    saveGameOnDayEndChannel->RaiseEvent({.showSaveIndicator = true});
}

void GameManager::ShowSummary(const std::shared_ptr<SummaryData>& summary) {
    // The callback holds its own shared pointer, so the summary lives until it is applied even if
    // the player's record lets go of it.
    summaryWindow->OpenWindow(*playerDataManager, summary, *currentDay,
                              {this, [this, summary] { PrepareFinishDay(*summary); }});
}

void GameManager::PrepareFinishDay(const SummaryData& summary) {
    // The summary is the shift's last sight: what it showed, and what was sent ahead for the shift, goes.
    ReleaseUnshownPages(/*evenSentAhead=*/true);
    accounting.ApplySummaryResult(summary, *playerDataManager);
    // Only the number moves on. After day 3 the player's data says 4 while currentDay stays at day
    // 3, whose dialogue, cutscene and diary are still to come.
    playerDataManager->SetDay(playerDataManager->Day() + 1);

    // Booked before the event and the loading screen, since ContinueFinishDay does nothing when no
    // step is waiting.
    stepAfterDayEnd = &GameManager::PlayEndDayDialog;
    onDayEndChannel->RaiseEvent();
    dummyLoadingScreenChannel->RaiseEvent(GameConfigurationSO::ActiveConfiguration().loadingDurationAfterSummary,
                                          /*instantOffLoading=*/true, {this, &GameManager::ContinueFinishDay});
}

void GameManager::ContinueFinishDay() {
    // When an ending holds the game the booked step is kept, so a later call can still run it.
    // Otherwise it is taken out before it runs, so a repeated call does not run it twice.
    if (IsHeldByEnding()) return;
    if (const Step step = std::exchange(stepAfterDayEnd, nullptr)) (this->*step)();
}

void GameManager::PlayEndDayDialog() {
    fadeChannel->FadeOut(FADE_DURATION);
    triggerDialogChannel->RaiseEvent(currentDay->endDayDialog, {this, &GameManager::PlayEndDayCutscene},
                                     {this, [this] { fadeChannel->FadeIn(FADE_DURATION); }});
}

void GameManager::PlayEndDayCutscene() {
    // What was sent ahead for the shift, such as the books, had its day.
    ReleaseUnshownPages(/*evenSentAhead=*/true);
    // The two instant fades enclose the request, so the screen is black while it is raised.
    // Because fades nest, one that the loader adds meanwhile outlasts the second.
    fadeChannel->FadeOut(0);
    loadCutsceneChannel->RaiseAutoResolveEvent(
        {.scene = currentDay->endDayCutscene, .callback = {this, &GameManager::PlayDiaryScene}});
    fadeChannel->FadeIn(0);
}

void GameManager::PlayDiaryScene() {
    playerDataManager->UnlockDiary(currentDay->diarySO.Get());
    loadDiarySceneChannel->RaiseAutoResolveEvent(
        {.scene = currentDay->diarySO, .callback = {this, &GameManager::FinishDay}});
}

void GameManager::FinishDay() {
    currentDay->onDayFinish.Invoke();
    onDayFinishChannel->RaiseEvent();
    ContinueNextDay();
}

void GameManager::ContinueNextDay() {
    if (IsHeldByEnding()) return;
    fadeChannel->FadeOut(FADE_DURATION);
    Record().summaryData = nullptr;
    // The save below already has the new day number and no summary, so loading it starts at that
    // day's morning.
    Record().saveLocation = SaveLocation::StartDay;

    // Runs as the save's callback, so the next morning waits for the save. The fade-in follows the
    // call rather than the end of the animation, and balances the fade-out above.
    const auto beginNextDay = [this] {
        PlayStartDayAnimation();
        fadeChannel->FadeIn(FADE_DURATION);
    };
    saveGameChannel->RaiseEvent({.showSaveIndicator = true, .callback = {this, beginNextDay}});
}

// At any time.

void GameManager::OnTakeCatMoney(int value) {
    // The money is paid at once; catMoney keeps the amount for CreateSummary, until
    // PrepareStartDay sets it back to 0.
    catMoney = static_cast<float>(value);
    playerDataManager->SetMoney(playerDataManager->Money() + catMoney);
}

void GameManager::AutoCalculateDayResult() {
    // Applies the figures without opening the window, saving or moving on to the next day.
    accounting.ApplySummaryResult(*CreateSummary(), *playerDataManager);
}

void GameManager::PauseGame() {
    Engine::Time::SetScale(0);
}

void GameManager::ResumeGame() {
    // Pauses are not counted: one resume sets normal speed however many pauses came before.
    Engine::Time::SetScale(1);
}

}  // namespace Kelmor
