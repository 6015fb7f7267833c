/*
 * Shows the time of day with two hands and the rest of the shift with a radial wedge. The end of
 * work comes from the configuration at first and from the day once one is prepared; it fixes the
 * wedge's rotation. The current time is read from a shared variable on each late update and sets
 * both hands and the wedge's size.
 */
#include "kelmor/environment/WallClock.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "orvex/utility/variable/FloatVariableSO.h"

namespace Kelmor {

namespace {

constexpr float SECONDS_IN_HOUR = 3600;
constexpr float SECONDS_IN_MINUTE = 60;

// Maps 0 to 1 onto one clockwise turn from twelve o'clock. A quarter gives 90 - 0.25 * 360 = 0
// degrees, which is three o'clock.
float HandAngle(float shareOfTurn) {
    return Engine::Lerp(WallClock::START_HAND_ROTATION, WallClock::END_HAND_ROTATION, Engine::Clamp01(shareOfTurn));
}

}  // namespace

ENGINE_REGISTER(WallClock);

void WallClock::Describe(Engine::Type<WallClock>& type) {
    type.Required("currentDayTimeSO", &WallClock::currentDayTimeSO)
        .Required("minuteHand", &WallClock::minuteHand)
        .Required("hourHand", &WallClock::hourHand)
        .Required("radialFillImage", &WallClock::radialFillImage)
        .Field("snapMinuteHand", &WallClock::snapMinuteHand)
        .Field("snapMinuteHandEvery", &WallClock::snapMinuteHandEvery)
        .Required("dayPrepareChannel", &WallClock::dayPrepareChannel);
}

void WallClock::OnCreated() {
    SetWorkTime(GameConfigurationSO::ActiveConfiguration().workTime);
    dayPrepareChannel->RegisterListener({this, &WallClock::PrepareDay});
}

void WallClock::PrepareDay(const DaySO* daySO) {
    SetWorkTime(daySO->GetVisualWorkTime());
}

void WallClock::SetWorkTime(const WorkTime& visualWorkTime) {
    // Stored first, because both calls below read it.
    endTimeInSeconds = visualWorkTime.EndInSeconds();
    SetupRadialFill();
    UpdateClock();
}

void WallClock::UpdateClock() {
    const float time = currentDayTimeSO->GetFloatValue();
    UpdateClockHandsRotation(CalculateHourHandAngle(time), CalculateMinuteHandAngle(time));
    UpdateRadialFill(time);
}

float WallClock::CalculateHourHandAngle(float timeInSeconds) {
    // 15:00 is 54000 seconds; 10800 remain after taking off twelve hours, a quarter turn.
    return HandAngle(std::fmod(timeInSeconds, SECONDS_IN_12HOURS) / SECONDS_IN_12HOURS);
}

float WallClock::CalculateMinuteHandAngle(float timeInSeconds) const {
    float pastTheHour = std::fmod(timeInSeconds, SECONDS_IN_HOUR);
    if (snapMinuteHand) {
        // The lower bound of one minute keeps the step from being zero, for which fmod gives no
        // number.
        const float step = static_cast<float>(std::max(snapMinuteHandEvery, 1)) * SECONDS_IN_MINUTE;
        // With a step of 5 minutes, 10:17 leaves 1020 seconds past the hour; 120 are cut off, and
        // the hand stays at 15 minutes.
        pastTheHour -= std::fmod(pastTheHour, step);
    }
    return HandAngle(pastTheHour / SECONDS_IN_HOUR);
}

void WallClock::SetupRadialFill() {
    radialFillImage->GetTransform().SetLocalRotation(CalculateHourHandAngle(endTimeInSeconds));
}

void WallClock::UpdateRadialFill(float currentTimeInSeconds) {
    // The wedge is measured on the hour hand's scale: three hours left are 10800 / 43200, a
    // quarter of the dial.
    radialFillImage->SetFillAmount((endTimeInSeconds - currentTimeInSeconds) / SECONDS_IN_12HOURS);
}

void WallClock::UpdateClockHandsRotation(float hourHandAngle, float minuteHandAngle) {
    hourHand->SetLocalRotation(hourHandAngle);
    minuteHand->SetLocalRotation(minuteHandAngle);
}

}  // namespace Kelmor
