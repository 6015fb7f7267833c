/*
 * Translates one SDL event at a time into the engine's own input event, or into nothing when the
 * engine has no use for it. It keeps no state: the caller passes the window's size with the event.
 * TranslateSdlEvent picks a helper by event type, and the helpers turn SDL's top-left positions
 * into screen pixels from the bottom-left and its key codes into `Key`.
 */
#include "engine/input/SdlInput.h"

#include <SDL_events.h>

#include <utility>

namespace Engine {
namespace {

// clang-format off
constexpr std::pair<SDL_Keycode, Key> SINGLE_KEYS[]{
    {SDLK_KP_0, Key::Keypad0}, {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply}, {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_PERIOD, Key::KeypadPeriod}, {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return}, {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
    {SDLK_MINUS, Key::Minus}, {SDLK_EQUALS, Key::Equals}, {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash}, {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl}, {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
};
// clang-format on

/// Keys that follow one another in both numberings.
struct KeyRun {
    // Both ends belong to the run.
    SDL_Keycode first, last;
    // The key for `first`; the others follow by their distance from it.
    Key key;
};

// Keypad 0 is not in the run because SDL numbers it after keypad 9, while `Key` puts it before 1.
// It is among the single keys instead.
constexpr KeyRun KEY_RUNS[]{
    {SDLK_a, SDLK_z, Key::A},
    {SDLK_0, SDLK_9, Key::Digit0},
    {SDLK_KP_1, SDLK_KP_9, Key::Keypad1},
    {SDLK_F1, SDLK_F12, Key::F1},
};

// In a run the offset carries over: SDLK_c is 2 after SDLK_a, and A + 2 is C. A code in neither
// table becomes Other, so all such keys share one state, and letting go of one releases it for the
// rest.
Key TranslateKey(SDL_Keycode code) {
    for (const auto& [first, last, key] : KEY_RUNS) {
        if (code >= first && code <= last) return static_cast<Key>(static_cast<int>(key) + (code - first));
    }
    for (const auto& [known, key] : SINGLE_KEYS) {
        if (code == known) return key;
    }
    return Key::Other;
}

/// From fractions of the window, measured from its top-left corner.
Vec2 ScreenPoint(Vec2 fraction, const WindowMetrics& window) {
    // y is flipped: a quarter across and a quarter down an 800 by 600 window is (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * window.pixels;
}

Vec2 MousePoint(int x, int y, const WindowMetrics& window) {
    // SDL gives the mouse in window points, which can be larger than pixels: x 100 in a window 400
    // points and 800 pixels wide is a quarter, so pixel 200. The lower bound of 1 avoids dividing
    // by zero when the window has no size.
    return ScreenPoint(Vec2(x, y) / glm::max(window.points, 1.0f), window);
}

// SDL echoes each touch as the mouse and may echo the mouse as a touch; the echoes are dropped.

std::optional<InputEvent> TranslateMotion(const SDL_MouseMotionEvent& event, const WindowMetrics& window) {
    if (event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return MouseMoved{MousePoint(event.x, event.y, window)};
}

std::optional<InputEvent> TranslateButton(const SDL_MouseButtonEvent& event, const WindowMetrics& window) {
    if (event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    const Vec2 position = MousePoint(event.x, event.y, window);
    // SDL uses one record for both directions, and its type tells them apart.
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    switch (event.button) {
        case SDL_BUTTON_LEFT: return MouseButtonChanged{position, PointerButton::Left, isDown};
        case SDL_BUTTON_RIGHT: return MouseButtonChanged{position, PointerButton::Right, isDown};
        case SDL_BUTTON_MIDDLE: return MouseButtonChanged{position, PointerButton::Middle, isDown};
        // Side buttons have no `PointerButton` and are dropped.
        default: return std::nullopt;
    }
}

std::optional<InputEvent> TranslateTouch(const SDL_TouchFingerEvent& event, TouchChanged::Phase phase,
                                         const WindowMetrics& window) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // SDL already gives touches as fractions of the window, so points play no part here.
    return TouchChanged{ScreenPoint({event.x, event.y}, window), phase, event.fingerId};
}

std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChanged{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{false};
        case SDL_WINDOWEVENT_LEAVE: return MouseLeftWindow{};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const WindowMetrics& window) {
    // SDL_Event is a union, so a case may read only the member that belongs to its type.
    switch (event.type) {
        case SDL_MOUSEMOTION: return TranslateMotion(event.motion, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, window);
        case SDL_MOUSEWHEEL: return WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return TranslateTouch(event.tfinger, TouchChanged::Phase::Began, window);
        case SDL_FINGERMOTION: return TranslateTouch(event.tfinger, TouchChanged::Phase::Moved, window);
        case SDL_FINGERUP: return TranslateTouch(event.tfinger, TouchChanged::Phase::Ended, window);
        case SDL_KEYDOWN:
        // Repeats of a key kept down pass through as further downs. A text field wants them, and
        // Input::SetKey ignores them elsewhere.
        case SDL_KEYUP: return KeyChanged{TranslateKey(event.key.keysym.sym), event.type == SDL_KEYDOWN};
        // Copied into a string of its own, because the event waits in the queue after SDL's record
        // has been reused.
        case SDL_TEXTINPUT: return TextTyped{event.text.text};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
        case SDL_QUIT: return QuitRequested{};
        default: return std::nullopt;
    }
}

}  // namespace Engine
