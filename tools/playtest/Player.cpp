/*
 * Lets a bot play until its goal is met or, as a rule, until the game ends. Goals become
 * conditions that remember the counts at their making and compare them with the present ones. A
 * clerk works under a watch for stalls, while the monkey takes turns with a careful clerk.
 */
#include "playtest/Player.h"

#include <fmt/format.h>

#include "playtest/Sight.h"
#include "playtest/bot/CarefulClerk.h"
#include "playtest/bot/CarelessClerk.h"
#include "playtest/bot/Monkey.h"

namespace Playtest {
namespace {

constexpr int STALL_FRAMES = 60 * 60;
constexpr int MONKEY_TURN_FRAMES = 3000;

}  // namespace

// Flipping the seed's bits gives the monkey a different seed from the session's, but the same one
// for the same option.
Player::Player(Session& session) : session(session), hand(session), score(session), whim(~session.Options().seed) {}

void Player::Play(std::string_view bot, const Goal& goal) {
    const Condition hasReachedGoal = Reaching(goal), hasEnded = ReachingAnEnding();
    const Condition isDone = [&] { return hasReachedGoal() || hasEnded(); };
    if (bot == "careful") return LetWork(CarefulClerk(session, hand), isDone);
    if (bot == "careless") return LetWork(CarelessClerk(session, hand), isDone);
    // With a number of frames to fill, the monkey plays on through endings.
    if (bot == "monkey") return LetMonkeyPlay(goal.frames ? hasReachedGoal : isDone);
    throw std::runtime_error(fmt::format("unknown bot '{}'", bot));
}

// The goal is captured by value, as callers pass temporaries. For 2 days begun at 3 nights, the
// condition holds from 5 nights on. A field that is not set is never met, so an empty goal leaves
// only an ending to stop at.
Player::Condition Player::Reaching(const Goal& goal) const {
    return [this, goal, start = GetProgress(), firstFrame = session.Measured().frames] {
        const auto isMet = [](std::optional<int> wanted, std::int64_t done) { return wanted && done >= *wanted; };
        return isMet(goal.days, GetProgress().nights - start.nights) ||
               isMet(goal.cars, GetProgress().cars - start.cars) ||
               isMet(goal.frames, session.Measured().frames - firstFrame);
    };
}

Player::Condition Player::ReachingAnEnding() const {
    return [this, before = GetProgress().playthroughs] {
        return GetProgress().playthroughs > before && !Sight::FindAll("NewGameButton").empty();
    };
}

void Player::LetWork(Clerk&& clerk, const Condition& isDone) {
    const std::int64_t firstFrame = session.Measured().frames;
    while (!isDone()) {
        // Counting starts no earlier than this clerk did. If the last advance was at frame 100 and
        // the clerk began at 5000, the stall comes after 8600 and not at once.
        if (session.Measured().frames - std::max(firstFrame, score.LastAdvance()) > STALL_FRAMES) {
            score.MarkStalled();
            throw std::runtime_error(fmt::format("stalled on day {}, after:\n  {}\nthe screen shows:{}",
                                                 GetProgress().day, fmt::join(clerk.Trail(), "\n  "),
                                                 Sight::DescribeScreen()));
        }
        clerk.Step();
    }
}

void Player::LetMonkeyPlay(const Condition& isDone) {
    Monkey monkey(session, hand, whim);
    while (!isDone()) {
        try {
            const Condition isTurnOver = Reaching({.frames = MONKEY_TURN_FRAMES});
            while (!isDone() && !isTurnOver()) monkey.Step();

            // The careful clerk serves one car after the monkey's turn, so the game moves on
            // however little the monkey got done.
            const Condition hasServedCar = Reaching({.cars = 1});
            LetWork(CarefulClerk(session, hand), [&] { return isDone() || hasServedCar(); });
        } catch (const GameHasQuit&) {
            // Quitting ends the turn early. The next round makes new conditions for the turn and
            // the car, while isDone keeps its starting counts. A stall is not caught here and ends
            // the play.
            session.Restart();
        }
    }
}

}  // namespace Playtest
