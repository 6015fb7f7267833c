/*
 * Turns a running count of seconds into clock text in two steps per frame. The update step settles
 * the colon for the modes that ignore the time of day. The late step reads the time once, settles
 * the colon for the per-minute mode and passes the result on to be formatted.
 */
#include "kelmor/cashier/MonitorClock.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "orvex/utility/variable/FloatVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(MonitorClock);

void MonitorClock::Describe(Engine::Type<MonitorClock>& type) {
    type.Required("currentDayTimeSO", &MonitorClock::currentDayTimeSO)
        .Required("timeText", &MonitorClock::timeText)
        .Field("clockFormat", &MonitorClock::clockFormat)
        .Field("showMinuteAs", &MonitorClock::showMinuteAs)
        .Field("blinkInternalType", &MonitorClock::blinkInternalType)
        .Field("colonBlinkInterval", &MonitorClock::colonBlinkInterval);
}

void MonitorClock::OnUpdate() {
    if (blinkInternalType == BlinkInterval::NoBlink) showColon = true;
    if (blinkInternalType == BlinkInterval::Custom) CalculateColonBlinkTimer(colonBlinkInterval);
}

void MonitorClock::OnLateUpdate() {
    const int seconds = Engine::TruncateToInt(currentDayTimeSO->GetFloatValue());
    const int minute = CalculateMinutes(seconds);
    if (blinkInternalType == BlinkInterval::PerInGameMinute) UpdateColonBlink(minute);
    UpdateTimeText(CalculateHours(seconds), minute, seconds);
}

void MonitorClock::UpdateColonBlink(int currentMinute) {
    showColon = currentMinute % 2 == 0;
}

void MonitorClock::CalculateColonBlinkTimer(float blinkInterval) {
    colonBlinkIntervalTimer -= Engine::Time::Delta();
    if (colonBlinkIntervalTimer > 0) return;
    // Restarts from the full interval and drops any overshoot, so the colon flips at most once a
    // frame; an interval of 0 flips it every frame.
    colonBlinkIntervalTimer = blinkInterval;
    showColon = !showColon;
}

void MonitorClock::UpdateTimeText(int currentHour, int currentMinute, int currentTimeInSeconds) {
    // The key counts whole minutes without wrapping at the hour: 49500 s gives 825. `shown` starts
    // empty, so the first call writes the text.
    const std::pair due(currentTimeInSeconds / 60, showColon);
    if (std::exchange(shown, due) != due) timeText->SetText(FormatTime(currentHour, currentMinute));
}

std::string MonitorClock::FormatTime(int hour, int minute) const {
    const char separator = showColon ? ':' : ' ';
    switch (clockFormat) {
        case ClockFormat::Military: return fmt::format("{:02}{}{:02}", hour, separator, minute);
        // Hour 0 becomes 11 % 12 + 1 = 12 AM, and hour 13 becomes 24 % 12 + 1 = 1 PM.
        case ClockFormat::Standard: return fmt::format("{:02} {}", (hour + 11) % 12 + 1, hour >= 12 ? "PM" : "AM");
        case ClockFormat::MilitaryNoMinute: return fmt::format("{:02}{}{}", hour, separator, showMinuteAs);
        case ClockFormat::MilitaryEveryTenMinute: return fmt::format("{:02}{}{}0", hour, separator, minute / 10);
    }
    return {};
}

}  // namespace Kelmor
