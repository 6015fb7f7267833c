/*
 * Runs the endings: it finds the one that is due after the monologue, the summary or the diary,
 * plays it, and then returns to the main menu or goes on with the day. ShowConclusion admits one
 * ending at a time and may play a retry first, whose finish looks again at what is due. The Show
 * methods serve the steps of an ending and take a callback for when a step is over; some change
 * isGameOver, which FinishConclusion reads to choose the way out. Saved variables are also copied
 * here between the runtime and the player's data.
 */
#include "kelmor/conclusion/ConclusionManager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/reflect/Type.h"
#include "kelmor/conclusion/ConclusionDatabaseSO.h"
#include "kelmor/conclusion/RetryResultWindow.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/cutscene/GameOverHook.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/pamphlet/PamphletEntryContainer.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/scene_management/channel/LoadingScreenEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "orvex/utility/variable/VariableDatabaseSO.h"
#include "orvex/utility/variable/VariableRuntimeController.h"

namespace Kelmor {

using Engine::Callback;

namespace {

// In seconds.
constexpr float FADE_DURATION = 0.5f;
constexpr float PAUSE_AFTER_ACCEPTING_RETRY = 1;

const RetrySettings& ActiveRetrySettings() {
    return GameConfigurationSO::ActiveConfiguration().retrySettings;
}

}  // namespace

ENGINE_REGISTER(ConclusionManager);

void ConclusionManager::Describe(Engine::Type<ConclusionManager>& type) {
    using Self = ConclusionManager;
    // The members given by Field may stay empty: ForEachListener skips a missing channel, and
    // ShowBlackCanvas tests the canvas.
    type.Required("conclusionDatabase", &Self::conclusionDatabase)
        .Required("retryConclusionDatabase", &Self::retryConclusionDatabase)
        .Required("variableRuntimeController", &Self::variableRuntimeController)
        .Required("playerDataSO", &Self::playerDataSO)
        .Required("variableToSaveDatabaseSO", &Self::variableToSaveDatabaseSO)
        .Required("retryCountVariable", &Self::retryCountVariable)
        .Required("mainMenuScene", &Self::mainMenuScene)
        .Required("gameOverScreen", &Self::gameOverScreen)
        .Required("thankYouScreen", &Self::thankYouScreen)
        .Required("retryScreen", &Self::retryScreen)
        .Required("retryResultWindow", &Self::retryResultWindow)
        .Field("blackCanvas", &Self::blackCanvas)
        .Field("onGameManagerInitializeChannel", &Self::onGameManagerInitializeChannel)
        .Field("onFinishEndDayMonologueChannel", &Self::onFinishEndDayMonologueChannel)
        .Field("onDayEndChannel", &Self::onDayEndChannel)
        .Field("onDayFinishChannel", &Self::onDayFinishChannel)
        .Required("triggerDialogEventChannel", &Self::triggerDialogEventChannel)
        .Required("dummyLoadingScreenChannel", &Self::dummyLoadingScreenChannel)
        .Required("loadMainMenuSceneChannel", &Self::loadMainMenuSceneChannel)
        .Required("loadCutsceneChannel", &Self::loadCutsceneChannel)
        .Required("fadeChannel", &Self::fadeChannel)
        .Action("ShowConclusion", &Self::ShowConclusion)
        .Rule(&Self::CheckSavedVariables);
}

// One list of channels serves both registering and removing, so each listener added in OnCreated
// has its match in OnDestroyed. A new channel has to be bound only here.
template <class Use>
void ConclusionManager::ForEachListener(Use use) {
    const auto bind = [&](const Channel& channel, void (ConclusionManager::*listener)()) {
        if (channel) use(*channel, Callback<>{this, listener});
    };
    bind(onGameManagerInitializeChannel, &ConclusionManager::Initialize);
    bind(onFinishEndDayMonologueChannel, &ConclusionManager::CheckConclusionAfterMonologue);
    bind(onDayEndChannel, &ConclusionManager::CheckConclusionAfterSummary);
    bind(onDayFinishChannel, &ConclusionManager::CheckConclusionAfterDiary);
}

void ConclusionManager::OnCreated() {
    ForEachListener([](auto& channel, const auto& listener) { channel.RegisterListener(listener); });
}

void ConclusionManager::OnDestroyed() {
    ForEachListener([](auto& channel, const auto& listener) { channel.RemoveListener(listener); });
    // This subscription is made in Initialize and is not part of the channel list, so it needs its
    // own removal.
    Orvex::IVariableController::OnValueAppliedInRuntime().RemoveAllOf(this);
}

// The saved variables.

void ConclusionManager::Initialize() {
    gameManager = GameManager::FindInstance();
    variableRuntimeController->LoadVariableValue();
    // The count starts at 0, and LoadSavedVariableValues then replaces it if the database of saved
    // variables holds it. In the other order a loaded count would be wiped.
    retryCountVariable->SetValue(0);
    LoadSavedVariableValues();
    // Subscribing after the load keeps the values being loaded from going straight back to the
    // player's data through this listener.
    Orvex::IVariableController::OnValueAppliedInRuntime().Add({this, &ConclusionManager::OnVariableValueApplied});
    Orvex::StartGameConfigurationSO::Instance().UpdateGameModeVariable();
}

void ConclusionManager::LoadSavedVariableValues() const {
    for (const auto& variable : variableToSaveDatabaseSO->VariableList()) {
        variable->SetRuntimeValue(playerDataSO->GetVariableRuntimeStatus().GetValue(*variable));
    }
}

void ConclusionManager::OnVariableValueApplied(Orvex::VariableSO& variableSO) const {
    if (!variableToSaveDatabaseSO->Contains(variableSO)) return;
    playerDataSO->GetVariableRuntimeStatus().SetValue(variableSO, variableSO.GetValue());
}

void ConclusionManager::CheckSavedVariables(Engine::Findings& findings) const {
    // The rule can meet an object whose required members are not set yet, and without these two
    // there is nothing to compare.
    if (!variableToSaveDatabaseSO || !playerDataSO) return;
    const auto isSaved = [this](const Orvex::VariableSO* variable) {
        return variable && variableToSaveDatabaseSO->Contains(*variable);
    };
    for (const Orvex::VariableSO* mirror : playerDataSO->GetMirrorVariables()) {
        // The two loops check opposite things: a mirror must be absent from the saved variables,
        // while a variable of a pamphlet container must be among them.
        if (!isSaved(mirror)) continue;
        findings.Error(fmt::format("'{}' mirrors the playthrough, and a saved copy would overwrite it after a load",
                                   mirror->Name()),
                       "variableToSaveDatabaseSO");
    }
    const Engine::Object& scene = Engine::TreeRoot::Of(GetObject());
    for (const auto* counters :
         scene.GetComponentsInChildren<PamphletEntryContainer>(Engine::Search::IncludeInactive)) {
        for (const Orvex::VariableSO* variable : counters->GetVariablesToSave()) {
            // isSaved is false for null as well, so null is ruled out first; otherwise the message
            // below would call Name() on it.
            if (!variable || isSaved(variable)) continue;
            findings.Error(fmt::format("'{}' must be saved, or a game saved at the summary loses it", variable->Name()),
                           "variableToSaveDatabaseSO");
        }
    }
}

// The course of an ending.

void ConclusionManager::CheckConclusion(ConclusionTriggerTime triggerTime) {
    if (const ConclusionSO* due = conclusionDatabase->TryGetMatchConclusion(triggerTime)) ShowConclusion(*due);
}

void ConclusionManager::ShowConclusion(const ConclusionSO& conclusionSO) {
    // An ending that falls due while another is running is dropped, not queued.
    if (currentConclusion) return;
    currentConclusion = &conclusionSO;
    // The flags are copied because the steps change them: ShowThankYouScreen and PayRetry can
    // clear isGameOver for this run while the asset stays as it is.
    isGameOver = conclusionSO.isGameOver;
    canContinue = conclusionSO.canContinue;
    canRetry = conclusionSO.canRetry;
    SetGameManager(isGameOver, /*isGameStatePaused=*/true);

    if (const ConclusionSO* retry = FindRetryConclusion()) {
        StartRetryConclusion(*retry);
    } else {
        StartConclusion(conclusionSO);
    }
}

const ConclusionSO* ConclusionManager::FindRetryConclusion() const {
    // Both the ending and the retry settings must allow a retry. The retry database is then
    // searched without a trigger time, and a null result means that the ending itself plays.
    const bool mayRetry = canRetry && ActiveRetrySettings().CanRetry(*retryCountVariable);
    return mayRetry ? retryConclusionDatabase->TryGetMatchConclusion() : nullptr;
}

void ConclusionManager::StartConclusion(const ConclusionSO& conclusionSO) {
    Play(conclusionSO, {this, &ConclusionManager::FinishConclusion});
}

void ConclusionManager::StartRetryConclusion(const ConclusionSO& conclusionSO) {
    // Play may run the routine to its end before it returns, and FinishRetryConclusion then finds
    // this count set. For a retry that takes time the count has been reset by then, and an empty
    // optional equals no number.
    countBeforeInstantRetry = retryCountVariable->GetIntValue();
    Play(conclusionSO, {this, &ConclusionManager::FinishRetryConclusion});
    countBeforeInstantRetry.reset();
}

void ConclusionManager::Play(const ConclusionSO& conclusionSO, Callback<> onFinish) {
    // An older routine can still be waiting here: refusing a retry starts the ending while the
    // retry's own routine is unfinished.
    conclusionRoutine.Stop();
    const Engine::RoutineHandle routine = StartRoutine(conclusionSO.PlayConclusion(*this, std::move(onFinish)));
    // One that is over already may have started another, whose handle must stay.
    if (routine.IsRunning()) conclusionRoutine = routine;
}

void ConclusionManager::FinishRetryConclusion() {
    if (!currentConclusion) return;
    // The retry may have changed what the conditions look at, so the database is asked again for
    // the same moment. If nothing is due any more, the ending is over without having played.
    const ConclusionSO* due = conclusionDatabase->TryGetMatchConclusion(currentConclusion->GetTriggerTime());
    if (!due) return FinishConclusion();

    // A retry that takes no time and changes nothing would be offered for ever.
    if (due == currentConclusion && countBeforeInstantRetry == retryCountVariable->GetIntValue()) {
        // With a count of 2 before and after an instant retry, the ending plays at last. Had the
        // retry raised it to 3, the ending would be shown afresh below and another retry
        // considered.
        return StartConclusion(*due);
    }
    // Cleared first, or ShowConclusion would return at its own guard.
    SetEmptyConclusion();
    ShowConclusion(*due);
}

void ConclusionManager::FinishConclusion() {
    if (!currentConclusion) return;
    // Read now, because SetEmptyConclusion clears the pointer.
    const ConclusionTriggerTime triggerTime = currentConclusion->GetTriggerTime();
    SetEmptyConclusion();
    if (isGameOver) {
        BackToMainMenu();
    } else if (!hasSetToMainMenu) {
        // Skipped when a step has already sent the player to the main menu, which can happen with
        // isGameOver false.
        ContinueGame(triggerTime);
    }
}

void ConclusionManager::SetEmptyConclusion() {
    currentConclusion = nullptr;
    std::exchange(conclusionRoutine, {}).Stop();
}

// What follows it.

void ConclusionManager::ContinueGame(ConclusionTriggerTime triggerTime) {
    // The canvas stays up during the loading screen, and ResumeDay takes it down from the
    // callback.
    ShowBlackCanvas(true);
    ShowDummyLoading(GameConfigurationSO::ActiveConfiguration().loadingDurationAfterSummary,
                     /*instantOffLoading=*/true, {this, [this, triggerTime] { ResumeDay(triggerTime); }});
}

void ConclusionManager::ResumeDay(ConclusionTriggerTime triggerTime) {
    ShowBlackCanvas(false);
    // Lifts the pause that ShowConclusion set, before the game manager is told to go on.
    SetGameManager(false, false);
    if (!gameManager) return;
    // Each moment resumes the day where the ending broke in: one shown after the summary, for
    // example, goes on with ContinueFinishDay.
    switch (triggerTime) {
        case ConclusionTriggerTime::AfterMonologue: return gameManager->PlayVictoryAnimation();
        case ConclusionTriggerTime::AfterSummary: return gameManager->ContinueFinishDay();
        case ConclusionTriggerTime::AfterDiary: return gameManager->ContinueNextDay();
    }
}

void ConclusionManager::BackToMainMenu() {
    // Both the game over window and FinishConclusion can lead here for the same ending; the flag
    // makes the scene load and the save happen once.
    if (std::exchange(hasSetToMainMenu, true)) return;
    loadMainMenuSceneChannel->LoadScene(mainMenuScene.Get());
    Orvex::SaveSystemManager::SaveGlobalGameProgression();
}

void ConclusionManager::SetGameManager(bool isOver, bool isGameStatePaused) const {
    if (!gameManager) return;
    gameManager->isGameOver = isOver;
    gameManager->isGameStatePaused = isGameStatePaused;
}

// For the steps.

void ConclusionManager::ShowCutscene(CutsceneSO& cutsceneSO, Callback<> callback) {
    if (isGameOver) {
        // The hook is set before the cutscene is requested, so it is in place by the time the
        // cutscene runs. Without a game over it is left untouched.
        GameOverHook::Current() = {.showGameOverWindow = true,
                                   .onShowGameOverWindow = {this, &ConclusionManager::ShowGameOverWindow}};
    }
    loadCutsceneChannel->RaiseEvent({.scene = &cutsceneSO, .callback = std::move(callback)});
}

void ConclusionManager::ShowGameOverWindow(Callback<> callback) {
    const auto leave = [this, callback] {
        callback();
        BackToMainMenu();
    };
    gameOverScreen->OpenWindow({this, leave}, nullptr, /*useTransition=*/true);
}

void ConclusionManager::ShowDialog(const DialogData& dialogData, Callback<> callback) const {
    triggerDialogEventChannel->RaiseAutoResolveEvent(dialogData, std::move(callback));
}

void ConclusionManager::ShowThankYouScreen(const PromptData& promptData, Callback<> callback) {
    const auto leave = [this, callback] {
        // Leaving comes before the callback, so a FinishConclusion reached through it finds
        // hasSetToMainMenu set and does not resume the day.
        BackToMainMenu();
        callback();
    };
    const auto playOn = [this, callback] {
        // Cleared before the callback, so that FinishConclusion goes on with the day instead of
        // returning to the main menu.
        isGameOver = false;
        FadeOutAndIn({this, [this] { ShowBlackCanvas(false); }});
        callback();
    };
    ShowBlackCanvas(true);
    thankYouScreen->OpenWindow(promptData, {this, leave}, canContinue ? Callback<>{this, playOn} : nullptr);
}

void ConclusionManager::ShowRetryScreen(const PromptData& promptData, Callback<> callback) {
    const auto pause = [this, callback] {
        // Accepting runs in sequence: the fade, then a loading screen of 1 second, then the step's
        // callback.
        ShowDummyLoading(PAUSE_AFTER_ACCEPTING_RETRY, /*instantOffLoading=*/true, callback);
    };
    // The analyzer takes the null test on a callback's owner to mean that the captured this may be null.
    const auto accept = [this, pause] { FadeOutAndIn({this, pause}); };  // NOLINT(clang-analyzer-core.CallAndMessage)
    // Refusing does not call the step's callback. StartConclusion stops the waiting retry routine
    // and plays the current ending in its place.
    const auto refuse = [this] { StartConclusion(*Engine::Ref(currentConclusion)); };
    retryScreen->SetAction({this, &ConclusionManager::FadeOutAndIn}, nullptr);
    retryScreen->OpenWindow(promptData, {this, accept}, {this, refuse});
}

void ConclusionManager::ShowRetryResultWindow(float loadingDuration, Callback<> callback) {
    ShowBlackCanvas(true);
    ShowDummyLoading(loadingDuration, /*instantOffLoading=*/true,
                     {this, [this, callback] { OpenRetryResult(callback); }});
}

void ConclusionManager::OpenRetryResult(Callback<> callback) {
    // Without a working day there are no household costs to meet.
    const DaySO* day = gameManager ? gameManager->GetCurrentDay() : nullptr;
    const float moneyAfterRetry =
        ActiveRetrySettings().GetMoneyAfterRetry(day ? day->GetDailyConsumptionSO() : nullptr);
    const RetryResultWindow::ExtraTransition fade{this, &ConclusionManager::FadeOutAndIn};
    // The window gets the change, while PayRetry gets the new total: with 150 in hand and 120
    // after the retry, it shows -30 and the money is set to 120.
    retryResultWindow->Open(playerDataSO->Day(), moneyAfterRetry - playerDataSO->Money(),
                            {this, [=, this] { PayRetry(moneyAfterRetry, callback); }}, fade, fade);
}

void ConclusionManager::PayRetry(float moneyAfterRetry, Callback<> callback) {
    const auto finish = [this, callback] {
        // Both flags change before the callback, since the end of the retry may lead to
        // FinishConclusion, which would otherwise still see a game over. If an ending is due
        // again, ShowConclusion sets them anew from its asset.
        isGameOver = false;
        canContinue = true;
        callback();
        ShowBlackCanvas(false);
    };
    playerDataSO->SetMoney(moneyAfterRetry);
    ShowDummyLoading(ActiveRetrySettings().dummyLoadingTime, /*instantOffLoading=*/false, {this, finish});
}

void ConclusionManager::ShowDummyLoading(float duration, bool instantOffLoading, Callback<> callback) const {
    dummyLoadingScreenChannel->RaiseEvent(duration, instantOffLoading, std::move(callback));
}

void ConclusionManager::ShowBlackCanvas(bool isShow) const {
    if (blackCanvas) blackCanvas->SetActive(isShow);
}

void ConclusionManager::FadeOutAndIn(Callback<> callback) const {
    fadeChannel->FadeOutAndIn(FADE_DURATION, std::move(callback));
}

}  // namespace Kelmor
