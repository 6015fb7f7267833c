#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The size that content is laid out for.
inline constexpr Vec2 DESIGN_SIZE{1920, 1080};
/// Hz. Assumed of a display that does not tell its own.
inline constexpr int USUAL_REFRESH_RATE = 60;

/// A resolution that a display can show.
struct DisplayMode {
    int width = 0, height = 0;
    int refreshRate = 0;  // Hz

    bool operator==(const DisplayMode&) const = default;
};

/// The numbers are stored in the player's preferences.
enum class ScreenMode { ExclusiveFullScreen = 0, BorderlessFullScreen = 1, Maximized = 2, Windowed = 3 };

}  // namespace Engine
