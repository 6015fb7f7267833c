/*
 * Converts the real seconds of a shift into a time of day and signals when the limit is reached.
 * Day events drive it: preparing a day stops and rewinds the clock, starting one sets it running,
 * and continuing from the summary puts it at the end. While it runs, each frame advances the
 * elapsed time and publishes the converted value through a shared variable.
 */
#include "kelmor/gameplay/GameTimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(GameTimeManager);

void GameTimeManager::Describe(Engine::Type<GameTimeManager>& type) {
    using Self = GameTimeManager;
    type.Required("currentDayTimeSO", &Self::currentDayTimeSO)
        .Required("timeLimitReachedVariableSO", &Self::timeLimitReachedVariableSO)
        .Field("onDayPrepareChannel", &Self::onDayPrepareChannel)
        .Field("onDayStartChannel", &Self::onDayStartChannel)
        .Field("onContinueFromSummaryChannel", &Self::onContinueFromSummaryChannel)
        .Field("onReachDayTimeLimitChannel", &Self::onReachDayTimeLimitChannel)
        .Required("onTimePauseChannel", &Self::onTimePauseChannel)
        .Required("onTimeContinueChannel", &Self::onTimeContinueChannel)
        .Action("PauseTime", &Self::PauseTime)
        .Action("ContinueTime", &Self::ContinueTime);
}

void GameTimeManager::OnCreated() {
    // Until a day is prepared, the active configuration supplies the limit and hours, so a time
    // can already be published.
    const GameConfiguration& profile = GameConfigurationSO::ActiveConfiguration();
    SetTimeVariables(profile.dayTimeLimit, profile.workTime);
    if (onDayPrepareChannel) onDayPrepareChannel->RegisterListener({this, &GameTimeManager::PrepareDay});
    if (onDayStartChannel) onDayStartChannel->RegisterListener({this, &GameTimeManager::StartDay});
    if (onContinueFromSummaryChannel)
        onContinueFromSummaryChannel->RegisterListener({this, &GameTimeManager::SetToDayEnd});
    UpdateVariableValue();
}

void GameTimeManager::OnDestroyed() {
    // Must mirror OnCreated with the same object and method pairs, because a listener left behind
    // would still carry `this`.
    if (onDayPrepareChannel) onDayPrepareChannel->RemoveListener({this, &GameTimeManager::PrepareDay});
    if (onDayStartChannel) onDayStartChannel->RemoveListener({this, &GameTimeManager::StartDay});
    if (onContinueFromSummaryChannel)
        onContinueFromSummaryChannel->RemoveListener({this, &GameTimeManager::SetToDayEnd});
}

void GameTimeManager::OnUpdate() {
    if (!isDayStarted || isPaused) return;
    // The clamp stops exactly on the limit: with 300 seconds, 299.99 plus 0.02 gives 300, so the
    // published time never overshoots.
    elapsedTime = std::min(elapsedTime + Engine::Time::Delta(), dayTimeLimitInSeconds);
    UpdateVariableValue();
    if (elapsedTime >= dayTimeLimitInSeconds) FinishDay();
}

void GameTimeManager::PrepareDay(const DaySO* day) {
    // Yesterday's cars may have run out before its time did.
    isDayStarted = false;
    // ContinueTime ignores a stopped clock, so a pause left over from yesterday would otherwise
    // freeze the new day.
    isPaused = false;

    elapsedTime = 0;
    timeLimitReachedVariableSO->SetValue(false);
    SetTimeVariables(day->GetTimeLimit(), day->GetWorkTime());
    UpdateVariableValue();
}

void GameTimeManager::SetToDayEnd(const DaySO* day) {
    SetTimeVariables(day->GetTimeLimit(), day->GetWorkTime());
    // Reads the limit set just above, so the order matters. FinishDay is bypassed, and no limit
    // event is raised.
    elapsedTime = dayTimeLimitInSeconds;
    UpdateVariableValue();
    isDayStarted = false;
}

void GameTimeManager::FinishDay() {
    // Set before the event, so that its listeners already read true.
    timeLimitReachedVariableSO->SetValue(true);
    if (onReachDayTimeLimitChannel) onReachDayTimeLimitChannel->RaiseEvent();
    isDayStarted = false;
}

void GameTimeManager::PauseTime() {
    if (!isDayStarted) return;
    isPaused = true;
    onTimePauseChannel->RaiseEvent();
}

void GameTimeManager::ContinueTime() {
    if (!isDayStarted) return;
    isPaused = false;
    onTimeContinueChannel->RaiseEvent();
}

void GameTimeManager::SetTimeVariables(float timeLimit, const WorkTime& workTime) {
    dayTimeLimitInSeconds = timeLimit * 60;
    startTimeInSeconds = workTime.StartInSeconds();
    const float workingSeconds = std::abs(workTime.EndInSeconds() - startTimeInSeconds);
    // A limit of 5 minutes over 8:00 to 18:00 gives 36000 / 300 = 120, so 60 real seconds move the
    // clock to 10:00. A zero limit gives ratio 0 instead of a division by zero, and the day then
    // ends on its first running frame.
    realToInGameSecondsRatio = dayTimeLimitInSeconds > 0 ? workingSeconds / dayTimeLimitInSeconds : 0;
}

void GameTimeManager::UpdateVariableValue() const {
    currentDayTimeSO->SetRuntimeValue(startTimeInSeconds + realToInGameSecondsRatio * elapsedTime);
}

}  // namespace Kelmor
