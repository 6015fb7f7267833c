#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/reflect/Enum.h"

namespace Engine {

/// A key of the keyboard, by what is printed on it, or a button of the mouse. A finger counts as `MouseLeft`.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod, KeypadEnter,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown, Left, Right, Up, Down,
    Minus, Equals, Comma, Period, Slash, Backquote,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    /// Any key not named above: it still counts as input.
    Other,
};
// clang-format on

inline constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Other) + 1;

template <>
inline constexpr int LARGEST_ENUMERATOR<Key> = static_cast<int>(Key::Other);

/// Case and spaces do not count, and a digit stands for its key: "left shift", "Escape", "7".
std::optional<Key> FindKey(std::string_view name);

}  // namespace Engine
