#include "playtest/bot/Monkey.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr float STRAY_CHANCE = 0.12f;   // Of aiming at nothing in particular.
constexpr float KEEPING_CHANCE = 0.5f;  // Of keeping to the day, for as long as it plays.
constexpr float LONGEST_HOLD = 2.5f;    // seconds
constexpr int PAUSE_FRAMES[] = {0, 0, 1, 2, 4, 8, 15, 30};
/// The pause menu's way back to the title, which a monkey that keeps to the day does not aim at.
constexpr std::string_view WAY_OUT = "MainMenuButton";

constexpr std::string_view KEYS[] = {"Escape",    "Escape", "Space",        "Return",      "Tab",
                                     "Backspace", "Delete", "Left",         "Right",       "Up",
                                     "Down",      "7",      "KeypadDivide", "KeypadEnter", "LeftCtrl+A"};
constexpr std::string_view TEXTS[] = {"Mara", "0", "-1", "99999999999", " ", "<b>{0}", "../x", "ñ€字"};
// Within the shapes that the game's screens are whole in, from 5:4 to short of 22:9: at any other the game warns as it
// starts, and switches to one of them where the screen has one.
constexpr glm::ivec2 SIZES[] = {{1920, 1080}, {1280, 720},  {1024, 768}, {2400, 1080},
                                {3440, 1440}, {1280, 1024}, {640, 360}};

}  // namespace

Monkey::Monkey(Session& session, Hand& hand, RandomGenerator& whim)
    : session(session), hand(hand), whim(whim), keepsToDay(whim.Value() < KEEPING_CHANCE) {
    if (keepsToDay) Log::Info("the monkey keeps to the day");
}

void Monkey::Step() {
    struct Habit {
        int percent;
        void (Monkey::*gesture)();
    };
    static constexpr Habit HABITS[] = {{50, &Monkey::Click}, {10, &Monkey::DoubleClick}, {2, &Monkey::RightClick},
                                       {4, &Monkey::Hold},   {18, &Monkey::Drag},        {4, &Monkey::InterruptDrag},
                                       {2, &Monkey::Scroll}, {7, &Monkey::PressKey},     {2, &Monkey::Type},
                                       {1, &Monkey::Resize}};
    const Habit* habit = HABITS;
    for (int roll = whim.Range(0, 100); roll >= habit->percent; ++habit) roll -= habit->percent;
    (this->*habit->gesture)();
    session.Step(whim.Pick(PAUSE_FRAMES));
}

void Monkey::Click() {
    hand.Click(PickPoint());
}

void Monkey::DoubleClick() {
    const Vec2 point = PickPoint();
    hand.Click(point);
    hand.Click(point);
}

void Monkey::RightClick() {
    hand.Click(PickPoint(), PointerButton::Right);
}

void Monkey::Hold() {
    const Vec2 point = PickPoint();
    hand.Hold(point, whim.Range(0.0f, LONGEST_HOLD));
}

void Monkey::Drag() {
    const Vec2 from = PickPoint();
    hand.Drag(from, PickPoint());
}

void Monkey::InterruptDrag() {
    hand.MoveTo(PickPoint());
    hand.Press();
    hand.GlideTo(PickPoint());
    PressKey();
    session.Wait(whim.Value());
    hand.Release();
}

void Monkey::Scroll() {
    hand.MoveTo(PickPoint());
    hand.Scroll(whim.Range(-5.0f, 5.0f));
}

void Monkey::PressKey() {
    hand.Key(whim.Pick(KEYS));
}

void Monkey::Type() {
    hand.Type(whim.Pick(TEXTS));
}

void Monkey::Resize() {
    const glm::ivec2 size = whim.Pick(SIZES);
    hand.Resize(size.x, size.y);
}

Vec2 Monkey::PickPoint() {
    std::vector<Object*> candidates = whim.Value() < STRAY_CHANCE ? std::vector<Object*>() : Sight::AllObjects();
    while (!candidates.empty()) {
        std::swap(whim.Pick(candidates), candidates.back());
        Object& object = *candidates.back();
        candidates.pop_back();
        if (!Sight::IsControl(object) || !Sight::IsInteractable(object)) continue;
        if (keepsToDay && object.Name() == WAY_OUT) continue;  // A stray press may still find it.
        if (const std::optional<Vec2> point = Sight::ReachablePoint(object)) return *point;
    }
    return Service<Screen>().Size() * Vec2{whim.Value(), whim.Value()};
}

}  // namespace Playtest
