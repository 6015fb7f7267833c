#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"

namespace Engine {

/// The one queue through which the player reaches the game, and what it has said so far. A service: it is emptied at
/// the start of each frame, and passes what the mouse or the first finger does on to `Pointer`.
class Input : public Tracked {
public:
    Input();

    /// On a mobile screen the left mouse button stands in for a finger, and the rest of the mouse is not heard.
    void Push(InputEvent event);

    // "Went" means in this frame.
    bool WentDown(Key key) const { return wentDown.test(Index(key)); }
    bool IsHeld(Key key) const { return held.test(Index(key)); }
    bool WentUp(Key key) const { return wentUp.test(Index(key)); }
    /// Any key, button or finger.
    bool AnyWentDown() const { return anyWentDown; }
    bool IsAnyHeld() const { return held.any(); }

    /// Where the mouse or the first finger was last, in screen pixels from the bottom-left corner.
    Vec2 PointerPosition() const { return position; }
    /// How far it has moved in this frame.
    Vec2 PointerMotion() const { return motion; }
    int TouchCount() const { return static_cast<int>(fingers.size()); }

    /// Sends key presses and typed text to a text field, until `EndTyping` or the end of the callbacks' owner.
    /// Meanwhile only the modifier keys go down for anyone else, so that typing sets off no shortcut.
    void BeginTyping(Callback<Key> onKey, Callback<std::string_view> onText);
    void EndTyping();
    bool IsTyping() const { return static_cast<bool>(onTypedText); }

    /// The window has gained or lost the keyboard. Losing it lets go of everything that is held.
    Event<bool> onFocusChanged;

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    void BeginFrame();
    void Handle(const MouseMoved& event);
    void Handle(const MouseButtonChanged& event);
    void Handle(const MouseLeftWindow& event);
    void Handle(const WheelTurned& event);
    void Handle(const TouchChanged& event);
    void Handle(const KeyChanged& event);
    void Handle(const TextTyped& event);
    void Handle(const FocusChanged& event);
    void Handle(const WindowResized& event);
    void Handle(const QuitRequested& event);

    void BeginTouch(const TouchChanged& event);
    void EndTouch(const TouchChanged& event);
    void MovePointer(Vec2 to);
    void SetButton(PointerButton button, bool isDown);
    bool SetKey(Key key, bool isDown);
    void LetGoOfEverything();

    std::vector<InputEvent> queue;
    std::vector<InputEvent> batch;  // The events of this frame. A member only to keep its memory.

    std::bitset<KEY_COUNT> held, wentDown, wentUp;
    bool anyWentDown = false;
    Vec2 position, motion;
    std::vector<std::int64_t> fingers;
    std::optional<std::int64_t> leadingFinger;  // The one that came down on an untouched screen: only it points.

    Callback<Key> onTypedKey;
    Callback<std::string_view> onTypedText;
};

}  // namespace Engine
