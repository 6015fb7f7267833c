/*
 * Collects input events as they arrive and, once a frame, replays them in order into key state,
 * pointer calls and callbacks. BeginFrame drops what was true of the last frame, then passes each
 * event to the Handle overload of its type. Mouse buttons and the leading finger both end in
 * SetButton, which updates the key state first and calls `Pointer` only when that state changed.
 * Keys, buttons and the finger share the same bitsets.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

// The finger id under which the mouse enters `fingers`. It must differ from the ids of real
// fingers, or the two would be taken for one.
constexpr std::int64_t MOUSE_FINGER = -1;

// Relies on both enums listing left, right, middle in that order: Middle is 2, and MouseLeft + 2
// is MouseMiddle.
Key KeyOf(PointerButton button) {
    return static_cast<Key>(static_cast<int>(Key::MouseLeft) + static_cast<int>(button));
}

// Holds as long as the six modifiers stay next to one another in `Key`.
bool IsModifier(Key key) {
    return key >= Key::LeftShift && key <= Key::RightAlt;
}

bool IsMouseAFinger() {
    return Service<Screen>().IsMobile();
}

}  // namespace

Input::Input() {
    App().During(FramePhase::Input).Add({this, &Input::BeginFrame});
}

void Input::Push(InputEvent event) {
    // A fast mouse reports many times a frame, and only the end of each run matters.
    const auto isMove = [](const InputEvent& queued) { return std::holds_alternative<MouseMoved>(queued); };
    // Only neighbours merge: move, move, press, move keeps the second move, the press and the last
    // move, so the press still happens in its place. Motion loses nothing, as it is measured from
    // the last position handled.
    if (isMove(event) && !queue.empty() && isMove(queue.back())) queue.pop_back();
    queue.push_back(std::move(event));
}

void Input::BeginTyping(Callback<Key> onKey, Callback<std::string_view> onText) {
    onTypedKey = std::move(onKey);
    onTypedText = std::move(onText);
}

void Input::EndTyping() {
    BeginTyping({}, {});
}

void Input::BeginFrame() {
    wentDown.reset();
    wentUp.reset();
    anyWentDown = false;
    motion = {};

    // Swapped out before the loop, so that events pushed by a handler wait for the next frame
    // instead of growing the vector being walked.
    batch.swap(queue);
    for (const InputEvent& event : batch) {
        Log::Guard(nullptr, [&] { std::visit([this](const auto& kind) { Handle(kind); }, event); });
    }
    batch.clear();
    Service<Pointer>().RefreshHover();
}

void Input::Handle(const MouseMoved& event) {
    // With no button down the mouse is not the leading finger, so such a move is dropped there, as
    // a finger in the air would be.
    if (IsMouseAFinger()) return Handle(TouchChanged{event.position, TouchChanged::Phase::Moved, MOUSE_FINGER});
    MovePointer(event.position);
}

void Input::Handle(const MouseButtonChanged& event) {
    if (!IsMouseAFinger()) {
        // Moved first, because Press and Release act wherever the pointer already is.
        MovePointer(event.position);
        SetButton(event.button, event.isDown);
    } else if (event.button == PointerButton::Left) {
        const auto phase = event.isDown ? TouchChanged::Phase::Began : TouchChanged::Phase::Ended;
        Handle(TouchChanged{event.position, phase, MOUSE_FINGER});
    }
}

void Input::Handle(const MouseLeftWindow&) {
    // While a finger is down the pointer belongs to it, and the mouse may not take it away.
    if (fingers.empty()) Service<Pointer>().Leave();
}

void Input::Handle(const WheelTurned& event) {
    if (!IsMouseAFinger()) Service<Pointer>().Scroll(event.notches);
}

void Input::Handle(const TouchChanged& event) {
    switch (event.phase) {
        case TouchChanged::Phase::Began: return BeginTouch(event);
        case TouchChanged::Phase::Ended: return EndTouch(event);
        case TouchChanged::Phase::Moved:
            // An empty leadingFinger equals no finger, so once the first one lifts, those still
            // down move nothing.
            if (event.finger == leadingFinger) MovePointer(event.position);
    }
}

void Input::Handle(const KeyChanged& event) {
    if (event.key == Key::None) return;
    // Releases take the other branch even while typing, so a key held since before does not stay
    // held.
    if (event.isDown && IsTyping() && !IsModifier(event.key)) {
        anyWentDown = true;
        onTypedKey(event.key);
    } else {
        SetKey(event.key, event.isDown);
    }
}

void Input::Handle(const TextTyped& event) {
    onTypedText(event.text);
}

void Input::Handle(const FocusChanged& event) {
    // Done before the event is raised, so listeners to a loss of focus find nothing held.
    if (!event.hasFocus) LetGoOfEverything();
    onFocusChanged.Raise(event.hasFocus);
}

void Input::Handle(const WindowResized& event) {
    Screen& screen = Service<Screen>();
    screen.SetResolution({event.width, event.height}, screen.Mode());
}

void Input::Handle(const QuitRequested&) {
    App().Quit();
}

void Input::BeginTouch(const TouchChanged& event) {
    // A finger listed twice would count as two touches.
    if (std::ranges::count(fingers, event.finger) > 0) return;
    anyWentDown = true;
    fingers.push_back(event.finger);
    // Later fingers are counted but press nothing. If 1 and 2 are down, 1 lifts and 3 lands, there
    // are two again and none leads until all are up.
    if (fingers.size() > 1) return;
    leadingFinger = event.finger;
    position = event.position;  // A finger that lands has not moved.
    MovePointer(event.position);
    SetButton(PointerButton::Left, true);
}

void Input::EndTouch(const TouchChanged& event) {
    std::erase(fingers, event.finger);
    if (event.finger != leadingFinger) return;
    leadingFinger.reset();
    MovePointer(event.position);
    SetButton(PointerButton::Left, false);
    // A lifted finger hovers over nothing. This comes after the release, which needs the object
    // under the finger to decide on a click.
    Service<Pointer>().Leave();
}

void Input::MovePointer(Vec2 to) {
    // Sums the moves of a frame: from x 10 to 14 to 11 gives 1.
    motion += to - position;
    position = to;
    Service<Pointer>().MoveTo(to);
}

void Input::SetButton(PointerButton button, bool isDown) {
    // A repeated state stops here, so `Pointer` gets no second press without a release between.
    if (!SetKey(KeyOf(button), isDown)) return;
    if (isDown) {
        Service<Pointer>().Press(button);
    } else {
        Service<Pointer>().Release(button);
    }
}

/// False when the key was in that state already.
bool Input::SetKey(Key key, bool isDown) {
    if (IsHeld(key) == isDown) return false;
    // A key that goes down and up within one frame is in both wentDown and wentUp, and is not
    // held.
    held.set(Index(key), isDown);
    (isDown ? wentDown : wentUp).set(Index(key));
    anyWentDown |= isDown;
    return true;
}

void Input::LetGoOfEverything() {
    // Leaving first, so that no release counts as a click.
    if (IsHeld(Key::MouseLeft) || IsHeld(Key::MouseRight) || IsHeld(Key::MouseMiddle)) Service<Pointer>().Leave();
    for (const auto button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
        SetButton(button, false);
    // The buttons are already cleared, so this marks the keyboard keys.
    wentUp |= held;
    held.reset();
    fingers.clear();
    leadingFinger.reset();
}

}  // namespace Engine
