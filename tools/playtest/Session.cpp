/*
 * Runs the game inside this process, one fixed step at a time, and records what each frame costs.
 * Every way of passing time ends in StepOnce, which runs a frame, updates the measurements and
 * then tells the listeners. Start builds the application and Close destroys it, so nothing may
 * step between the two. The options, the measurements and the data folder belong to the session
 * and carry over from one start to the next.
 */
#include "playtest/Session.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "orvex/ui/fade/UIFadeController.h"

namespace Playtest {

using namespace Engine;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

constexpr hours MORNING = 10h;
constexpr std::int64_t FADER_SEARCH_FRAMES = 60;  // How often to look for faders that have come since.

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "brennock-playtest-XXXXXX";
    // mkdtemp writes the name that it chose over the six X's, so it needs a string of its own to
    // change.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path, ignored);
}

Session::Session(SessionOptions sessionOptions) : options(std::move(sessionOptions)) {
    if (options.launch.dataFolder.empty()) {
        // A folder inside the temporary one, so that its neighbour for the saves is removed with
        // it. Storing it in the options lets a restart find the same data.
        options.launch.dataFolder = temporaryFolder.emplace().Path() / "data";  // Saves go in a folder beside it.
    }
    Start();
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepOnce();
}

void Session::Wait(float seconds) {
    // Half a second is 30 frames, and 0.01 seconds, 0.6 of a frame, rounds to one.
    Step(RoundToInt(seconds / FRAME));
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and after the last: 10 seconds allow 600
    // frames and 601 checks, and 0 seconds one check without a frame.
    for (int framesLeft = RoundToInt(seconds / FRAME); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        StepOnce();
    }
    return true;
}

void Session::Restart() {
    Close();
    Start();
    onRestart.Raise();
}

void Session::Shot(const std::string& name) const {
    // Comes before the test for a folder, so a name such as "a/b" fails even in a run that saves
    // no shots.
    if (fs::path(name).has_parent_path()) throw std::runtime_error(fmt::format("'{}' is not a plain name", name));
    if (options.shotFolder.empty()) return Service<Renderer>().Draw();
    fs::create_directories(options.shotFolder);
    Service<Renderer>().Capture().SavePng(options.shotFolder / (name + ".png"));
}

double Session::WallSeconds() const {
    return duration<double>(Clock::now() - began).count();
}

void Session::Start() {
    ApplicationOptions settings = options.launch.ForApplication();
    // The overlays go in front of the game's own folders and keep their order.
    settings.contentFolders.insert(settings.contentFolders.begin(), options.overlays.begin(), options.overlays.end());
    settings.seed = options.seed;
    // Whole seconds of game time are added to ten in the morning: a restart after 5400 frames
    // starts the clock at 10:01:30.
    settings.wallClock =
        options.firstDay + MORNING + seconds(measured.frames / 60);  // A restart does not turn the clock back.
    settings.headless = true;
    application.emplace(std::move(settings));

    Log::OnEntry().Add([this](const LogEntry& entry) { Hear(entry); });
    if (options.showsWindow) {
        Service<Screen>().OpenWindow("playtest", options.launch.size);
        Service<Renderer>();  // It draws every frame that there is a window.
    } else if (const auto& size = options.launch.size) {
        Service<Screen>().SetResolution({size->x, size->y});
    }
    // These refer to objects of the former application. An empty list makes IsFading search again.
    faders.clear();
    options.launch.Start(options.scene);
}

void Session::StepOnce() {
    // The frame in which the game quits still completes; the next step throws.
    if (application->IsQuitting()) throw GameHasQuit();
    // Asked before the clock starts, so that a search for faders is not counted in the frame's
    // time.
    const bool wasFading = IsFading();
    const Clock::time_point start = Clock::now();
    const auto elapsedMs = [start] { return duration<float, std::milli>(Clock::now() - start).count(); };

    application->RunFrame(FRAME);  // With a window, this draws too.
    measured.logicMs.push_back(elapsedMs());
    // The count is still that of the frames before this one, so an interval of 4 draws frames 0,
    // 4, 8 and so on. The interval must not be 0.
    const bool isDrawn =
        options.showsWindow || (options.drawsEveryFrame && measured.frames % options.drawingInterval == 0);
    if (isDrawn && !options.showsWindow) Service<Renderer>().Draw();
    if (isDrawn) {
        measured.mostDrawCalls = std::max(measured.mostDrawCalls, Service<Renderer>().DrawCalls());
    }
    measured.frameMs.push_back(elapsedMs());
    if (isDrawn) measured.drawnFrameMs.push_back(measured.frameMs.back());
    if (measured.frames > 0 && !wasFading && !IsFading()) {
        measured.slowestUnfadedFrameMs = std::max(measured.slowestUnfadedFrameMs, measured.frameMs.back());
    }
    // Measured from the making of the session, so it includes starting the game as well as the
    // first frame.
    if (measured.frames++ == 0) measured.firstFrameMs = WallSeconds() * 1000;
    // Comes last, so that listeners find this frame already in the measurements.
    onFrame.Raise();
}

void Session::Hear(const LogEntry& entry) {
    measured.errors += entry.level == LogLevel::Error;
    measured.warnings += entry.level == LogLevel::Warning;
    if (entry.level != LogLevel::Info || options.printsInfo)
        fmt::print(stderr, "frame {}: {}\n", measured.frames, entry.ToString());
}

bool Session::IsFading() {
    const bool isOneGone = std::ranges::any_of(faders, [](const auto& fader) { return !fader; });
    // The periodic search finds a fader that has come while the known ones live on; it can go
    // unnoticed for up to a game second.
    if (faders.empty() || isOneGone || measured.frames % FADER_SEARCH_FRAMES == 0) {
        const std::vector<Orvex::UIFadeController*> found = AllScenes().FindComponents<Orvex::UIFadeController>();
        faders.assign(found.begin(), found.end());
    }
    return std::ranges::any_of(faders, [](const auto& fader) { return fader && fader->DarkensScreen(); });
}

}  // namespace Playtest
