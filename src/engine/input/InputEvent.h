#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

// What the input queue holds. Every position is in screen pixels from the bottom-left corner.
namespace Engine {

enum class PointerButton { Left, Right, Middle };

struct MouseMoved {
    Vec2 position;
};

struct MouseButtonChanged {
    Vec2 position;
    PointerButton button = PointerButton::Left;
    bool isDown = false;
};

/// The mouse has gone out of the window.
struct MouseLeftWindow {};

struct WheelTurned {
    Vec2 notches;  // y is positive away from the player
};

struct TouchChanged {
    enum class Phase { Began, Moved, Ended };

    Vec2 position;
    Phase phase = Phase::Began;
    std::int64_t finger = 0;
};

/// A key that is kept down sends further downs: they repeat in a text field and nowhere else.
struct KeyChanged {
    Key key = Key::None;
    bool isDown = false;
};

struct TextTyped {
    std::string text;  // UTF-8
};

struct FocusChanged {
    bool hasFocus = false;
};

/// For a run without a window: `Screen` follows a real one by itself.
struct WindowResized {
    int width = 0, height = 0;
};

struct QuitRequested {};

using InputEvent = std::variant<MouseMoved, MouseButtonChanged, MouseLeftWindow, WheelTurned, TouchChanged, KeyChanged,
                                TextTyped, FocusChanged, WindowResized, QuitRequested>;

}  // namespace Engine
