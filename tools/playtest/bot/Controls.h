#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace Playtest {

class Hand;
class Session;

/// Works the game's controls at a quick player's pace. A control goes by the end of its path. Where none of that name
/// is showing, unlocked and uncovered, a gesture takes no time and gives false.
class Controls {
public:
    using Condition = std::function<bool()>;

    Controls(Session& session, Hand& hand) : session(session), hand(hand) {}

    /// The active objects of that name.
    std::vector<Engine::Object*> All(std::string_view name);
    bool Shows(std::string_view name);
    bool IsUnlocked(std::string_view name);
    bool CanPress(std::string_view name) { return Reach(name).has_value(); }

    bool Press(std::string_view name);
    bool Press(Engine::Object& control);
    /// Lets go after a few seconds at the latest.
    bool HoldUntil(std::string_view name, const Condition& isDone);
    /// Onto any part of `place` that is uncovered, where it stays for `lingerSeconds` before it lets go.
    bool Drag(Engine::Object& thing, Engine::Object& place, float lingerSeconds = 0);
    void Key(std::string_view name, float heldSeconds = 0);

    void Wait(float seconds);
    /// For a control that is on its way in.
    bool Await(std::string_view name, float seconds = 2);

    /// The last few gestures, oldest first: the frame, and the control's path or the key.
    const std::deque<std::string>& Trail() const { return trail; }

private:
    std::optional<Engine::Vec2> Reach(std::string_view name);
    void Remember(std::string_view target);

    Session& session;
    Hand& hand;
    std::deque<std::string> trail;
    std::vector<Engine::Object*> objects;  // As of `objectsFrame`: a bot looks for many names between two frames.
    std::int64_t objectsFrame = -1;
};

}  // namespace Playtest
