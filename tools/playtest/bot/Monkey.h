#pragma once

#include "engine/core/Math.h"

namespace Engine {
class RandomGenerator;
}

namespace Playtest {

class Hand;
class Session;

/// Does what no player would: anything, at any moment, but mostly to the controls that are live.
class Monkey {
public:
    Monkey(Session& session, Hand& hand, Engine::RandomGenerator& whim) : session(session), hand(hand), whim(whim) {}

    /// One gesture, and a pause that is seldom long enough for an animation to end.
    void Step();

private:
    void Click();
    void DoubleClick();
    void RightClick();
    void Hold();
    void Drag();
    void InterruptDrag();
    void Scroll();
    void PressKey();
    void Type();
    void Resize();

    Engine::Vec2 PickPoint();

    Session& session;
    Hand& hand;
    Engine::RandomGenerator& whim;
};

}  // namespace Playtest
