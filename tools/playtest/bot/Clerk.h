#pragma once

#include <string>

#include "playtest/bot/Controls.h"

namespace Kelmor {
class CashWindow;
class GameManager;
class PaymentData;
}  // namespace Kelmor

namespace Playtest {

/// A bot that means to get through the game. Each step looks at the screen afresh and does the first thing that is
/// called for, so it can take over at any moment. A subclass decides what becomes of a car, and what to buy.
///
/// The operations that give a `bool` tell whether they did anything.
class Clerk {
public:
    Clerk(Session& session, Hand& hand) : controls(session, hand) {}
    virtual ~Clerk() = default;

    /// Always takes some time.
    void Step();
    const std::deque<std::string>& Trail() const { return controls.Trail(); }

protected:
    /// The desk is open and clear, the driver has had his say, and his money lies still.
    virtual bool ServeCar() = 0;
    virtual bool Shop() { return false; }

    bool ChargeTrueClass();
    /// What the driver expects back.
    static float ChangeDue();
    /// One note nearer to that sum on the change tray.
    bool CountOut(float change);

    // Only while a game is running.
    static Kelmor::GameManager& Game();
    static Kelmor::CashWindow& Desk();
    static Kelmor::PaymentData& Visit();

    Controls controls;

private:
    bool AnswerPrompt();
    bool TidyUp();
    bool GoOn();
    bool WorkBooth();
    bool IsPeeking();
    void Idle();

    float idleSeconds = 0;
};

}  // namespace Playtest
