#pragma once

#include "engine/core/Math.h"

namespace Engine {
class RandomGenerator;
}

namespace Playtest {

class Hand;
class Session;

/// Does what no player would: anything, at any moment, but mostly to the controls that are live. One in two keeps to
/// the day, and never aims at the pause menu's way back to the title: the others seldom live to see an evening.
class Monkey {
public:
    Monkey(Session& session, Hand& hand, Engine::RandomGenerator& whim);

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
    const bool keepsToDay;
};

}  // namespace Playtest
