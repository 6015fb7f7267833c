#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "kelmor/conclusion/ConclusionSO.h"

namespace Orvex {
class BaseEventChannelSO;
class FadeEventChannelSO;
class GameSceneDataSO;
class IntVariableSO;
class LoadingScreenEventChannelSO;
class SceneLoadRequestEventChannelSO;
class VariableDatabaseSO;
class VariableRuntimeController;
}  // namespace Orvex

namespace Kelmor {

class BaseWindow;
class ConclusionDatabaseSO;
class CutsceneSO;
class DialogEventChannelSO;
class GameManager;
class PlayerDataSO;
class PromptWindow;
class RetryResultWindow;
struct DialogData;
struct PromptData;

/// Decides at three moments of every evening whether the story ends, the player gets another chance, or the day goes
/// on. While an ending plays, the day is held. It also keeps the story's variables in the playthrough's record.
class ConclusionManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ConclusionManager>& type);

    /// While a retry ending plays, the one that it replaces. None between endings.
    const ConclusionSO* GetCurrentConclusion() const { return currentConclusion; }

    void CheckConclusion(ConclusionTriggerTime triggerTime);
    /// Dropped while another is being shown.
    void ShowConclusion(const ConclusionSO& conclusionSO);

    // For the steps of an ending. Each calls back when it is over.
    void ShowCutscene(CutsceneSO& cutsceneSO, Engine::Callback<> callback);
    void ShowDialog(const DialogData& dialogData, Engine::Callback<> callback) const;
    void ShowThankYouScreen(const PromptData& promptData, Engine::Callback<> callback);
    /// A refusal does not call back: the replaced ending plays instead.
    void ShowRetryScreen(const PromptData& promptData, Engine::Callback<> callback);
    void ShowRetryResultWindow(float loadingDuration, Engine::Callback<> callback);
    void ShowDummyLoading(float duration, bool instantOffLoading, Engine::Callback<> callback) const;
    void ShowBlackCanvas(bool isShow) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    using Channel = Engine::Ref<Orvex::BaseEventChannelSO>;

    /// Calls `use(channel, listener)` for each of the day's channels that is set.
    template <class Use>
    void ForEachListener(Use use);
    void CheckConclusionAfterMonologue() { CheckConclusion(ConclusionTriggerTime::AfterMonologue); }
    void CheckConclusionAfterSummary() { CheckConclusion(ConclusionTriggerTime::AfterSummary); }
    void CheckConclusionAfterDiary() { CheckConclusion(ConclusionTriggerTime::AfterDiary); }

    // The saved variables.
    void Initialize();
    void LoadSavedVariableValues() const;
    void OnVariableValueApplied(Orvex::VariableSO& variableSO) const;
    void CheckSavedVariables(Engine::Findings& findings) const;

    // The course of an ending.
    const ConclusionSO* FindRetryConclusion() const;
    void StartConclusion(const ConclusionSO& conclusionSO);
    void StartRetryConclusion(const ConclusionSO& conclusionSO);
    void Play(const ConclusionSO& conclusionSO, Engine::Callback<> onFinish);
    void FinishRetryConclusion();
    void FinishConclusion();
    void SetEmptyConclusion();

    // What follows it.
    void ContinueGame(ConclusionTriggerTime triggerTime);
    void ResumeDay(ConclusionTriggerTime triggerTime);
    void BackToMainMenu();
    void SetGameManager(bool isOver, bool isGameStatePaused) const;

    void ShowGameOverWindow(Engine::Callback<> callback);
    void OpenRetryResult(Engine::Callback<> callback);
    void PayRetry(float moneyAfterRetry, Engine::Callback<> callback);
    /// Calls back while the screen is black.
    void FadeOutAndIn(Engine::Callback<> callback) const;

    Engine::Ref<ConclusionDatabaseSO> conclusionDatabase;
    Engine::Ref<ConclusionDatabaseSO> retryConclusionDatabase;
    Engine::Ref<Orvex::VariableRuntimeController> variableRuntimeController;
    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Orvex::VariableDatabaseSO> variableToSaveDatabaseSO;
    /// Only content raises it.
    Engine::Ref<Orvex::IntVariableSO> retryCountVariable;
    Engine::Ref<Orvex::GameSceneDataSO> mainMenuScene;

    Engine::Ref<BaseWindow> gameOverScreen;
    Engine::Ref<PromptWindow> thankYouScreen;
    Engine::Ref<PromptWindow> retryScreen;
    Engine::Ref<RetryResultWindow> retryResultWindow;
    Engine::Ref<Engine::Object> blackCanvas;

    Channel onGameManagerInitializeChannel;
    Channel onFinishEndDayMonologueChannel;
    Channel onDayEndChannel;
    Channel onDayFinishChannel;
    Engine::Ref<DialogEventChannelSO> triggerDialogEventChannel;
    Engine::Ref<Orvex::LoadingScreenEventChannelSO> dummyLoadingScreenChannel;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> loadMainMenuSceneChannel;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> loadCutsceneChannel;
    Engine::Ref<Orvex::FadeEventChannelSO> fadeChannel;

    Engine::Ref<GameManager> gameManager;
    const ConclusionSO* currentConclusion = nullptr;
    Engine::RoutineHandle conclusionRoutine;
    // Those of the current ending, as its prompts have left them.
    bool isGameOver = false;
    bool canContinue = false;
    bool canRetry = false;
    bool hasSetToMainMenu = false;
    /// The retry counter as a retry ending found it, until that ending first waits.
    std::optional<int> countBeforeInstantRetry;
};

}  // namespace Kelmor
