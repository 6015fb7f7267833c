#pragma once

#include <memory>
#include <vector>

#include "kelmor/gameplay/loop/ActivitySchedule.h"
#include "kelmor/gameplay/loop/DayAccounting.h"
#include "kelmor/gameplay/loop/NewGuidePresenter.h"
#include "kelmor/gameplay/loop/VisitDirector.h"
#include "orvex/utility/Singleton.h"

namespace Orvex {
class BaseEventChannelSO;
class BoolEventChannelSO;
class BoolVariableSO;
class ComponentReferenceSO;
class FadeEventChannelSO;
class IntEventChannelSO;
class LoadingScreenEventChannelSO;
class SaveLoadEventChannelSO;
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class CarManager;
class CarTypeSO;
class CashWindow;
class DayDatabaseSO;
class DayEventChannelSO;
class DayReplay;
class MonologueEventChannelSO;
class MonologueSO;
class ObjectiveEventChannel;
class OffenseEventChannelSO;
class OffenseSO;
class PlayerData;
class StartDayWindow;
class SummaryWindow;

/// Runs the working day. It has no work of its own in a frame: each step hands the next to somebody as a callback.
///
///     morning   title, television, paper and memo, new guide pages, monologue
///     shift     one car after another; `ActivitySchedule` says which, `VisitDirector` plays it
///     evening   monologue, (?) pose, summary and save, accounting, (?) talk, cutscene, diary, (?) save
///
/// At each (?) an ending may hold the day, and later let it go on from there.
class GameManager : public Orvex::Singleton<GameManager> {
public:
    static void Describe(Engine::Type<GameManager>& type);

    // Each gives none until there is one. The last car's stays until the next car comes.
    DaySO* GetCurrentDay() const { return currentDay.Get(); }
    /// The end of its reference chain.
    const ActivitySO* GetCurrentActivity() const { return visit.GetActivity(); }
    const std::shared_ptr<PaymentData>& GetCurrentPaymentData() const { return visit.GetPaymentData(); }
    CarTypeSO* GetCurrentCarType() const;
    /// Of the cars that have left today, in order.
    const PaymentRecords& GetPaymentRecords() const { return paymentRecords; }

    // Where the day goes on after an ending, once both flags are clear again.
    /// After the closing monologue.
    void PlayVictoryAnimation();
    /// After the summary, and after the check that is made when a game begins.
    void ContinueFinishDay();
    /// After the diary.
    void ContinueNextDay();

    // An ending sets these from inside the raise that asked for it. Either holds the day.
    bool isGameOver = false;
    bool isGameStatePaused = false;

    Engine::Ref<PlayerDataManager> playerDataManager;
    Engine::Ref<CarManager> carManager;
    Engine::Ref<CashWindow> cashierWindow;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    bool IsPersistBetweenScenes() const override { return false; }

private:
    using Channel = Engine::Ref<Orvex::BaseEventChannelSO>;
    using Step = void (GameManager::*)();

    /// Calls `use(channel, listener)` for everything that the manager hears.
    template <class Use>
    void ForEachListener(Use use);
    bool IsHeldByEnding() const { return isGameOver || isGameStatePaused; }
    PlayerData& Record() const;
    void UpdateCurrentDay();
    /// Frees the pages that nothing shows any more, at the end of this frame, once a morning or an evening is over:
    /// what only it showed would otherwise stay for a minute into what comes next.
    void ReleaseUnshownPages(bool evenSentAhead = false);

    // The beginning of a game.
    void Initialize();
    void StartNewGame(DayReplay& replay);
    void ResumeAtCheckpoint();
    void ContinueOnSummaryWindow();

    // The morning.
    void PlayStartDayAnimation();
    void PlayTVCutscene();
    void PrepareStartDay();
    void SendCarsAhead();
    void OpenNewGuide();
    void PlayStartDayMonologue();
    void StartDay();

    // The shift.
    void ServeNextCar();
    void StartActivity(const ActivitySO& activity);
    void FinishActivity();
    void AnnounceFineCheck() const;
    void ToggleOpenCashierWindow();
    void DetainDriver();
    void UpdateFoundOffence(OffenseSO* offenseSO);
    void ConfiscateCurrentPaymentDataTrunkItem();

    // The evening.
    void StartEndDayMonologue();
    void FinishEndDayMonologue();
    void OpenSummaryWindow();
    void ShowSummary(const std::shared_ptr<SummaryData>& summary);
    void PrepareFinishDay(const SummaryData& summary);
    void PlayEndDayDialog();
    void PlayEndDayCutscene();
    void PlayDiaryScene();
    void FinishDay();
    std::shared_ptr<SummaryData> CreateSummary() const;
    /// False when the scene has nobody to strike it.
    bool TryPlayVictoryPose(Engine::Callback<> onFinish) const;

    // At any time.
    void OnTakeCatMoney(int value);
    void SetCatMoneyMonologue(const MonologueSO* monologue) { catMoneyMonologue = monologue; }
    void AutoCalculateDayResult();
    void PauseGame();
    void ResumeGame();

    VisitDirector visit;
    NewGuidePresenter newGuides;
    DayAccounting accounting;
    Engine::Ref<StartDayWindow> startDayWindow;
    Engine::Ref<SummaryWindow> summaryWindow;
    Engine::Ref<Orvex::ComponentReferenceSO> startDayTransitionReferenceSO;
    Engine::Ref<Orvex::ComponentReferenceSO> maraVictoryAnimationReferenceSO;
    Engine::Ref<Orvex::BoolVariableSO> timeLimitReachedVariableSO;

    // What it announces, in the order of a day.
    Channel onGameManagerInitializeChannel;
    Engine::Ref<DayEventChannelSO> onContinueFromSummaryChannel;
    Engine::Ref<DayEventChannelSO> onDayPrepareChannel;
    Engine::Ref<DayEventChannelSO> onDayStartChannel;
    Channel onStartActivityChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> onFineCheckActiveChannel;
    Channel onFinishActivityChannel;
    Channel onDayPrepareFinishChannel;
    Channel onMonologueEndDayFinishChannel;
    Channel onDayEndChannel;
    Channel onDayFinishChannel;

    // What it asks for.
    Channel closeTollGateChannel;
    Engine::Ref<ObjectiveEventChannel> triggerObjectiveChannel;
    Engine::Ref<MonologueEventChannelSO> triggerMonologueChannel;
    Engine::Ref<DialogEventChannelSO> triggerDialogChannel;
    Engine::Ref<Orvex::FadeEventChannelSO> fadeChannel;
    Engine::Ref<Orvex::LoadingScreenEventChannelSO> dummyLoadingScreenChannel;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> loadCutsceneChannel;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> loadDiarySceneChannel;
    Engine::Ref<Orvex::SaveLoadEventChannelSO> resetSaveChannel;
    Engine::Ref<Orvex::SaveLoadEventChannelSO> saveGameOnDayEndChannel;
    Engine::Ref<Orvex::SaveLoadEventChannelSO> saveGameChannel;

    // What it hears.
    Engine::Ref<Orvex::SceneDataEventChannelSO> onSceneReadyChannel;
    Channel triggerOpenCashierWindowChannel;
    Engine::Ref<OffenseEventChannelSO> onAddOffenseChannel;
    Channel confiscateTrunkItemChannel;
    Channel tollGateOpenedChannel;
    Engine::Ref<Orvex::IntEventChannelSO> onTakeCatMoneyChannel;
    Engine::Ref<MonologueEventChannelSO> onSetCatMoneyMonologueChannel;
    Channel autoCalculateDayResultChannel;
    Channel pauseGameChannel;
    Channel resumeGameChannel;

    bool hasInitialize = false;
    Engine::Ref<DayDatabaseSO> dayDatabaseSO;
    Engine::Ref<DaySO> currentDay;
    ActivitySchedule schedule;
    PaymentRecords paymentRecords;
    float catMoney = 0;
    const MonologueSO* catMoneyMonologue = nullptr;
    /// What `ContinueFinishDay` still owes. It is called by the loading pause and by an ending, and only one may go on.
    Step stepAfterDayEnd = nullptr;
};

}  // namespace Kelmor
