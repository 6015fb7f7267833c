#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace Engine {

/// The window's size twice over: SDL reports the mouse in points, which a dense display draws with several pixels.
struct WindowMetrics {
    Vec2 points, pixels;
};

/// What an SDL event means to the input queue, if anything.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const WindowMetrics& window);

}  // namespace Engine
