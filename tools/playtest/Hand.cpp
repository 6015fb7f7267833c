/*
 * Plays out gestures as input events, each pushed to the engine's queue and followed by a frame,
 * so a press and its release reach the game in different frames. Buttons act at the point of the
 * last move, which is why the gestures move before they press.
 */
#include "playtest/Hand.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "playtest/Session.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int LARGEST_SIDE = 8192;  // Pixels. No display offers more, and a driver may crash on it.
constexpr int GLIDE_FRAMES = 12;
// What a hand does first when it drags: enough to count as a drag, and little enough to still be on the thing.
constexpr float FIRST_TUG = 12;

}  // namespace

void Hand::MoveTo(Vec2 point) {
    Send(MouseMoved{position = point});
}

void Hand::Press(PointerButton button) {
    Send(MouseButtonChanged{position, button, true});
}

void Hand::Release(PointerButton button) {
    Send(MouseButtonChanged{position, button, false});
}

// Going 240 pixels, more than 12 * 12, begins with a tug of 12 and then takes twelve steps of 20,
// measured from the start. A shorter way needs no tug, as its steps are 12 pixels at most. The
// start is copied because each move changes the position.
void Hand::GlideTo(Vec2 point) {
    const Vec2 start = position;
    if (glm::distance(start, point) > FIRST_TUG * GLIDE_FRAMES)
        MoveTo(start + glm::normalize(point - start) * FIRST_TUG);
    for (int i = 1; i <= GLIDE_FRAMES; ++i) MoveTo(Lerp(start, point, static_cast<float>(i) / GLIDE_FRAMES));
}

void Hand::Click(Vec2 point, PointerButton button) {
    MoveTo(point);
    Press(button);
    Release(button);
}

void Hand::Hold(Vec2 point, float seconds) {
    MoveTo(point);
    Press();
    session.Wait(seconds);
    Release();
}

void Hand::Drag(Vec2 from, Vec2 to) {
    MoveTo(from);
    Press();
    GlideTo(to);
    // Gives the game one more frame with the button still down at the target.
    session.Step();
    Release();
}

void Hand::Scroll(float notches) {
    Send(WheelTurned{{0, notches}});
}

// Each call takes the first name and leaves the rest to a call within it. "LeftCtrl+A" thus
// presses LeftCtrl, then A, waits, and releases A before LeftCtrl. Only the last key does the
// waiting.
void Hand::Key(std::string_view names, float heldSeconds) {
    const size_t plus = names.find('+');
    const std::optional<Engine::Key> key = FindKey(names.substr(0, plus));
    if (!key) throw std::runtime_error(fmt::format("unknown key '{}'", names.substr(0, plus)));
    Send(KeyChanged{*key, true});
    if (plus == std::string_view::npos) {
        session.Wait(heldSeconds);
    } else {
        Key(names.substr(plus + 1), heldSeconds);
    }
    Send(KeyChanged{*key, false});
}

void Hand::Type(std::string_view text) {
    Send(TextTyped{std::string(text)});
}

void Hand::Resize(int width, int height) {
    if (std::max(width, height) > LARGEST_SIDE) {
        throw std::runtime_error(fmt::format("a window has at most {} pixels a side", LARGEST_SIDE));
    }
    Send(WindowResized{width, height});
    session.Step();
}

void Hand::Send(InputEvent event) {
    Service<Input>().Push(std::move(event));
    session.Step();
}

}  // namespace Playtest
