#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/Hand.h"
#include "playtest/Session.h"

namespace Playtest {

/// When a bot is to stop. With nothing set it plays on to an ending.
struct Goal {
    std::optional<int> days, cars, frames;
};

/// How far the game has got, for the report.
struct Progress {
    int day = 0;
    std::string ending;
    int cars = 0;
    int penalties = 0;
    float money = 0;
    bool stalled = false;
};

/// Whoever sits at the game in a session, be it a script or a bot.
class Player {
public:
    explicit Player(Session& session) : session(session), hand(session) {}

    /// Lets "careful", "careless" or "monkey" play. Throws for another name, and when the game stalls.
    void Play(std::string_view bot, const Goal& goal);
    const Progress& GetProgress() const { return progress; }

    Session& session;
    Hand hand;

private:
    Progress progress;
};

}  // namespace Playtest
