#pragma once

#include <functional>
#include <string>

#include "support/TraceTest.h"

namespace Kelmor {
class GameManager;
class PlayerDataManager;
}  // namespace Kelmor

namespace Testing {

/// Plays the shipped booth, past the title screen. To give it days of its own, a test first adds a `DayDatabaseSO`
/// named `StoryDays`. A step that does not come about within a minute of game time throws.
class BoothTest : public TraceTest {
protected:
    // Both end when the game manager has initialised.
    void StartNewGame(int day = 1);
    /// Of the newest save. Call `Restart` first.
    void LoadLatestGame();

    /// Waits for the paper and the memo, and puts them away.
    void CloseMorningWindow();
    /// Until the car is at the barrier and its driver has finished talking.
    void WaitForDriver();
    /// Sends the waiting car away without the cash desk, and waits until it has gone.
    void DismissCar();
    /// Waits for the summary, and closes it.
    void CloseSummary();
    void RunUntil(const std::function<bool()>& condition, const std::string& what);

    static Kelmor::GameManager& Game();
    static Kelmor::PlayerDataManager& Playthrough();
    static void Raise(std::string_view channel);
    /// From now on, each raise of "<name>Channel" is noted as "<name>".
    static void NoteRaises(std::initializer_list<std::string> names);

private:
    void LoadManagers();
    void EnterBooth();
};

}  // namespace Testing
