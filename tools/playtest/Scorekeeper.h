#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace Kelmor {
class ConclusionManager;
class GameManager;
class PenaltySO;
class SummaryWindow;
}  // namespace Kelmor

namespace Orvex {
class GameSceneDataSO;
}  // namespace Orvex

namespace Playtest {

class Session;

/// How far the game has got. The counts run on over new games and restarts.
struct Progress {
    int day = 0;
    std::string ending;  // Empty again if the player gets another chance.
    int cars = 0;
    int penalties = 0;
    float money = 0;
    int nights = 0;                     // Days that were played on into the next morning.
    int playthroughs = 0;               // Games that were left by an ending.
    std::map<std::string, int> scenes;  // How often each scene, the diaries among them, came to be shown.
    bool stalled = false;
};

/// Follows the game, whoever plays it, and changes nothing in it.
class Scorekeeper : public Engine::Tracked {
public:
    explicit Scorekeeper(Session& session);

    const Progress& GetProgress() const { return progress; }
    /// The frame in which the game last moved on: by a car, a line, a scene or a part of the day.
    std::int64_t LastAdvance() const { return lastAdvance; }
    void MarkStalled() { progress.stalled = true; }

private:
    void Listen();
    void OnGameBegun();
    void OnMorning();
    void OnDayEnd();
    void ReadSummary();
    void OnPenalty(const Engine::Ref<Kelmor::PenaltySO>& penalty);
    void OnSceneReady(const Engine::Ref<Orvex::GameSceneDataSO>& scene);
    void OnFrame();

    Session& session;
    Progress progress;
    std::int64_t lastAdvance = 0;
    Engine::Ref<Kelmor::GameManager> game;
    Engine::Ref<Kelmor::ConclusionManager> endings;
    Engine::Ref<Kelmor::SummaryWindow> summaryWindow;
    bool isInGame = false;
    bool hasFinishedDay = false;
    // What the open summary shows: its opening money, and what all its other lines add up to. Flyer pay from the
    // demonstrators, and a second chance, reach the money during the day, and so the opening money holds them.
    std::optional<float> summaryOpening;
    std::optional<float> summaryLines;
};

}  // namespace Playtest
