#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Orvex {
class UIFadeController;
}  // namespace Orvex

namespace Playtest {

struct SessionOptions {
    Brennock::LaunchOptions launch;
    std::uint64_t seed = 1;
    bool drawsEveryFrame = false;
    /// With `drawsEveryFrame`, draws only one frame in so many.
    int drawingInterval = 1;
    /// Draws every frame in a real window, as the game does.
    bool showsWindow = false;
    bool printsInfo = false;
    std::filesystem::path shotFolder;
    /// Content to lay over the game's, and a scene to start from in place of its first.
    std::vector<std::filesystem::path> overlays;
    std::string scene;
    /// The day on whose morning the fixed wall clock starts.
    std::chrono::local_days firstDay = std::chrono::local_days(std::chrono::year(2025) / std::chrono::April / 30);
};

/// What a session has seen of the game's health and speed.
struct Measurements {
    std::int64_t frames = 0;
    int errors = 0, warnings = 0;
    int mostDrawCalls = 0;
    double firstFrameMs = 0;
    std::vector<float> logicMs, frameMs;
    /// Of the frames that were drawn, which a player would see: with `--draw-every`, the others are logic alone.
    std::vector<float> drawnFrameMs;
    /// Of the frames that began and ended with nothing of a fade on the screen, after the first, which opens the
    /// graphics context and is timed as `firstFrameMs`.
    float slowestUnfadedFrameMs = 0;
};

/// What a frame throws once the player has left the game.
struct GameHasQuit : std::runtime_error {
    GameHasQuit() : std::runtime_error("the game has quit") {}
};

/// A new, empty folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// The real game without a window, stepped at 60 frames a game second as fast as it goes.
class Session {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit Session(SessionOptions options);

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds, and tells whether it did within that much game time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Closes the game as a player would and starts it again on the same data folder.
    void Restart();
    /// Ends the game, so that what goes wrong in its shutdown is counted too.
    void Close() { application.reset(); }
    /// Draws the screen, and saves it as `name`.png when there is a folder for shots.
    void Shot(const std::string& name) const;

    const SessionOptions& Options() const { return options; }
    const Measurements& Measured() const { return measured; }
    double WallSeconds() const;

    /// After every frame, and after every start of the game. Listeners outlast a restart.
    Engine::Event<> onFrame, onRestart;

private:
    using Clock = std::chrono::steady_clock;

    void Start();
    void StepOnce();
    void Hear(const Engine::LogEntry& entry);
    /// Whether a fade darkens any of the screen.
    bool IsFading();

    SessionOptions options;
    Clock::time_point began = Clock::now();
    Measurements measured;
    std::optional<TemporaryFolder> temporaryFolder;  // Outlasts the application, which writes there as it ends.
    std::optional<Engine::Application> application;
    std::vector<Engine::Ref<Orvex::UIFadeController>> faders;  // Looked for again when one is gone.
};

}  // namespace Playtest
