#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

/// The steps of a frame, in the order they run.
enum class FramePhase {
    Input,
    SceneLoading,
    Start,
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    Animators,
    Rigs,
    LateUpdate,
    BeforeLayout,
    Layout,
    Media,
    Draw,
    EndOfFrame,
    Destruction,
    COUNT
};

struct ApplicationOptions {
    /// Cooked content. Where several folders hold the same file, the first one wins.
    std::vector<std::filesystem::path> contentFolders;
    /// Saves, preferences and pictures. Empty means the user's own folders.
    std::filesystem::path dataFolder;
    /// Of the random generator. None means a different run each time.
    std::optional<std::uint64_t> seed;
    /// Where the wall clock starts; it then advances with the frames. None means the real clock.
    std::optional<std::chrono::local_seconds> wallClock;
    /// Nobody is watching: no window shows, no sound plays, no link opens.
    bool headless = false;
    /// The content is being checked, not played: types run their own rules as they load.
    bool checkingContent = false;
};

/// One run of the program. It owns all that would otherwise be global, so a process can run the game twice in a row.
class Application {
public:
    explicit Application(ApplicationOptions options = {});
    /// Destroys the scenes with their hooks, raises `onShutdown`, then destroys the services, newest first.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static bool Exists();
    const ApplicationOptions& Options() const { return options; }

    /// Runs every phase once, as if `seconds` of real time had passed. Given in double precision, so that the clock
    /// sums the frames as they were and not each rounded: twelve frames of 1/60 s are then 0.2 s, not more.
    void RunFrame(double seconds);
    /// Where a service adds its own step of the frame.
    Event<>& During(FramePhase phase) { return phases[static_cast<size_t>(phase)]; }

    /// Asks whoever runs the frames to stop after this one.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    /// Local time on the wall clock.
    std::chrono::local_seconds Now() const;
    /// What a clock on the prime meridian shows. A fixed wall clock stands there.
    std::chrono::local_seconds UniversalNow() const;

    /// Raised first when the run ends, for the scenes to go while everything else still works.
    Event<> onCloseScenes;
    /// Raised once the scenes are gone, while every service still works.
    Event<> onShutdown;

private:
    template <class T>
    friend T& Service();

    using ServiceOwner = std::unique_ptr<void, void (*)(void*)>;

    static size_t NewServiceSlot();
    void* FindService(size_t slot) const { return slot < serviceSlots.size() ? serviceSlots[slot] : nullptr; }
    void* AddService(size_t slot, ServiceOwner service);

    ApplicationOptions options;
    std::array<Event<>, static_cast<size_t>(FramePhase::COUNT)> phases;
    std::vector<void*> serviceSlots;
    std::vector<std::pair<size_t, ServiceOwner>> services;  // In order of creation, each with its slot.
    bool quitting = false;
};

/// The running application. Throws when there is none.
Application& App();

/// The running application's one `T`, made at first use. This is also where a class keeps its statics:
///
///     struct Shared { bool isPlayingDialog = false; };
///     Service<Shared>().isPlayingDialog = true;
template <class T>
T& Service() {
    static const size_t SLOT = Application::NewServiceSlot();
    void* service = App().FindService(SLOT);
    if (!service) service = App().AddService(SLOT, {new T(), [](void* owned) { delete static_cast<T*>(owned); }});
    return *static_cast<T*>(service);
}

}  // namespace Engine
