#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. Scaled time stands still while the game is paused; unscaled time never does.
class Time {
public:
    /// The scaled time from one fixed update to the next.
    static constexpr float FIXED_STEP = 0.02f;
    /// A longer frame counts as this long, so that a hitch does not skip an animation.
    static constexpr float MAX_DELTA = 1.0f / 3;

    static float Delta();
    static float UnscaledDelta();
    static double Elapsed();
    static double UnscaledElapsed();
    /// The number of the frame in progress, from 1.
    static std::int64_t Frame();

    /// 1 is normal and 0 paused. A change counts from the next frame.
    static float Scale();
    static void SetScale(float scale);

private:
    friend class Application;
    static void BeginFrame(double seconds);
};

}  // namespace Engine
