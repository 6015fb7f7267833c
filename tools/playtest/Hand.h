#pragma once

#include <string_view>

#include "engine/input/InputEvent.h"

namespace Playtest {

class Session;

/// Plays the game through its input queue and nothing else, running frames as it goes. With --touch the engine turns
/// its left button into a finger. Points are screen pixels from the bottom left.
class Hand {
public:
    explicit Hand(Session& session) : session(session) {}

    void MoveTo(Engine::Vec2 point);
    void Press(Engine::PointerButton button = Engine::PointerButton::Left);
    void Release(Engine::PointerButton button = Engine::PointerButton::Left);
    /// Moves there in a straight line over several frames.
    void GlideTo(Engine::Vec2 point);

    void Click(Engine::Vec2 point, Engine::PointerButton button = Engine::PointerButton::Left);
    void Hold(Engine::Vec2 point, float seconds);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Scroll(float notches);

    /// By name, with any keys to hold meanwhile in front: "Escape", "LeftCtrl+A". Throws for an unknown one.
    void Key(std::string_view names, float heldSeconds = 0);
    void Type(std::string_view text);
    void Resize(int width, int height);

private:
    void Send(Engine::InputEvent event);

    Session& session;
    Engine::Vec2 position;
};

}  // namespace Playtest
