#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Orvex {
class FloatVariableSO;
}

namespace Kelmor {

class DayEventChannelSO;
class DaySO;
struct WorkTime;

/// The clock on the wall. A wedge on its dial shows how much of the shift is left. Times are seconds since midnight,
/// and a hand at 0 degrees points to three o'clock.
class WallClock : public Engine::Component {
public:
    static constexpr float SECONDS_IN_12HOURS = 43200;
    static constexpr float START_HAND_ROTATION = 90;
    static constexpr float END_HAND_ROTATION = -270;

    static void Describe(Engine::Type<WallClock>& type);

    void PrepareDay(const DaySO* daySO);
    void SetWorkTime(const WorkTime& visualWorkTime);
    void UpdateClock();

    static float CalculateHourHandAngle(float timeInSeconds);
    float CalculateMinuteHandAngle(float timeInSeconds) const;

private:
    void OnCreated() override;
    void OnLateUpdate() override { UpdateClock(); }

    void SetupRadialFill();
    void UpdateRadialFill(float currentTimeInSeconds);
    void UpdateClockHandsRotation(float hourHandAngle, float minuteHandAngle);

    Engine::Ref<Orvex::FloatVariableSO> currentDayTimeSO;
    Engine::Ref<Engine::Transform> minuteHand, hourHand;
    Engine::Ref<Engine::Image> radialFillImage;
    bool snapMinuteHand = false;
    int snapMinuteHandEvery = 1;  // minutes
    Engine::Ref<DayEventChannelSO> dayPrepareChannel;

    float endTimeInSeconds = 0;
};

}  // namespace Kelmor
