#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {
class FloatVariableSO;
}  // namespace Orvex

namespace Kelmor {

/// The time of day on the till's display.
class MonitorClock : public Engine::Component {
public:
    /// The same moment in each: "13:35", "01 PM", "13:xx", "13:30".
    enum class ClockFormat { Military, Standard, MilitaryNoMinute, MilitaryEveryTenMinute };
    enum class BlinkInterval { NoBlink, PerInGameMinute, Custom };

    static void Describe(Engine::Type<MonitorClock>& type);

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    static int CalculateHours(int seconds) { return seconds / 3600 % 24; }
    static int CalculateMinutes(int seconds) { return seconds / 60 % 60; }
    void UpdateColonBlink(int currentMinute);
    void CalculateColonBlinkTimer(float blinkInterval);
    void UpdateTimeText(int currentHour, int currentMinute, int currentTimeInSeconds);
    std::string FormatTime(int hour, int minute) const;

    Engine::Ref<Orvex::FloatVariableSO> currentDayTimeSO;  // Seconds since midnight.
    Engine::Ref<Engine::Text> timeText;
    ClockFormat clockFormat = ClockFormat::Military;
    std::string showMinuteAs = "xx";
    BlinkInterval blinkInternalType = BlinkInterval::NoBlink;
    float colonBlinkInterval = 1;  // Seconds on, then as many off.

    bool showColon = false;
    float colonBlinkIntervalTimer = 0;
    std::optional<std::pair<int, bool>> shown;  // The minute of the day and the colon, as the text has them.
};

}  // namespace Kelmor
