#pragma once

#include "engine/scene/Component.h"

namespace Orvex {
class BaseEventChannelSO;
class BoolVariableSO;
class FloatVariableSO;
}  // namespace Orvex

namespace Kelmor {

class DayEventChannelSO;
class DaySO;
struct WorkTime;

/// The clock of the shift. It runs through the day's working hours in the day's real minutes, and says when the time
/// is up. It stands still while the game is paused.
class GameTimeManager : public Engine::Component {
public:
    static void Describe(Engine::Type<GameTimeManager>& type);

    // These two act only while the clock runs.
    void PauseTime();
    void ContinueTime();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;

    void PrepareDay(const DaySO* day);
    void StartDay(const DaySO* /*day*/) { isDayStarted = true; }
    void SetToDayEnd(const DaySO* day);
    void FinishDay();

    /// `timeLimit` is in real minutes.
    void SetTimeVariables(float timeLimit, const WorkTime& workTime);
    void UpdateVariableValue() const;

    Engine::Ref<Orvex::FloatVariableSO> currentDayTimeSO;  // Seconds since midnight.
    Engine::Ref<Orvex::BoolVariableSO> timeLimitReachedVariableSO;
    Engine::Ref<DayEventChannelSO> onDayPrepareChannel;
    Engine::Ref<DayEventChannelSO> onDayStartChannel;
    Engine::Ref<DayEventChannelSO> onContinueFromSummaryChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> onReachDayTimeLimitChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> onTimePauseChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> onTimeContinueChannel;

    float elapsedTime = 0;  // Real seconds, like the limit.
    float dayTimeLimitInSeconds = 0;
    float startTimeInSeconds = 0;
    float realToInGameSecondsRatio = 0;
    bool isDayStarted = false;
    bool isPaused = false;
};

}  // namespace Kelmor
