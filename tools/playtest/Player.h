#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Random.h"
#include "playtest/Hand.h"
#include "playtest/Scorekeeper.h"
#include "playtest/Session.h"

namespace Playtest {

class Clerk;

/// When a bot is to stop, counted from where it begins. With nothing set it plays on to an ending.
struct Goal {
    std::optional<int> days, cars, frames;
};

/// Whoever sits at the game in a session, be it a script or a bot.
class Player {
public:
    explicit Player(Session& session);

    /// Lets "careful", "careless" or "monkey" play. Throws for another name, and when the game stalls.
    void Play(std::string_view bot, const Goal& goal);
    const Progress& GetProgress() const { return score.GetProgress(); }

    Session& session;
    Hand hand;

private:
    using Condition = std::function<bool()>;

    Condition Reaching(const Goal& goal) const;
    Condition ReachingAnEnding() const;
    void LetWork(Clerk&& clerk, const Condition& isDone);
    void LetMonkeyPlay(const Condition& isDone);

    Scorekeeper score;
    Engine::RandomGenerator whim;  // The monkey's. It leaves the game's own draws as they are.
};

}  // namespace Playtest
