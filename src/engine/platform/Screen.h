#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/platform/DisplayMode.h"

namespace Engine {

class Window;

/// What the game is shown on: `Service<Screen>()`. Screen points are pixels from its bottom left corner. Until a
/// window is opened it only remembers what it is told, so that the game runs the same with nobody watching.
class Screen : public Tracked {
public:
    Screen();

    /// Shows the game in a resizable window. Without a size it takes the design size, or less on a smaller display.
    /// Throws, with one line for the player, when there is no display.
    void OpenWindow(const std::string& title, std::optional<glm::ivec2> windowSize = {});
    /// Moves what the player has done in the window to the input queue. The main loop calls it before each frame.
    void PollEvents() const;
    /// Such a size is the player's wish for this run, which a stored setting should not undo.
    bool WasOpenedAtGivenSize() const { return wasOpenedAtGivenSize; }
    /// None until one is opened.
    const std::shared_ptr<Window>& GetWindow() const { return window; }

    /// In pixels, and never less than one.
    Vec2 Size() const { return size; }
    /// A window takes its new size at the start of a later frame; without one it changes at once.
    void SetResolution(const DisplayMode& resolution, ScreenMode newMode = ScreenMode::Windowed);
    ScreenMode Mode() const { return mode; }
    bool IsFullScreen() const;

    DisplayMode CurrentDisplayMode() const;
    /// The largest window that the player can see whole and reach, frame and all. Without a window, the largest of the
    /// display modes.
    glm::ivec2 RoomForWindow() const;
    /// From the smallest to the largest.
    std::vector<DisplayMode> DisplayModes() const;

    /// Frames a second. With zero or less only the display's refresh holds them back.
    int FrameCap() const { return frameCap; }
    void SetFrameCap(int framesPerSecond) { frameCap = framesPerSecond; }
    /// Sleeps for what the cap leaves of this frame. The main loop calls it.
    void WaitForNextFrame();

    bool IsSleepAllowed() const { return sleepAllowed; }
    void SetSleepAllowed(bool allowed);
    bool IsSystemPointerVisible() const { return systemPointerVisible; }
    void SetSystemPointerVisible(bool visible);

    /// Whether the game behaves as on a phone or tablet.
    bool IsMobile() const { return mobile; }
    void SetMobile(bool isMobile) { mobile = isMobile; }

    Event<> onResized;

private:
    void FollowWindow();
    void Resize(glm::ivec2 newSize);

    std::shared_ptr<Window> window;
    bool wasOpenedAtGivenSize = false;
    glm::ivec2 size = DESIGN_SIZE;
    ScreenMode mode = ScreenMode::Windowed;
    int frameCap = 60;
    std::chrono::steady_clock::time_point nextFrame;
    bool sleepAllowed = true;
    bool systemPointerVisible = true;
    bool mobile = false;
};

}  // namespace Engine
