/*
 * Remembers how the game wants to be shown and passes it on to a window once one is open.
 * OpenWindow hands the new window the remembered sleep and pointer settings, then adopts its size.
 * After that FollowWindow runs in the input phase and copies the window's size, so a resize
 * reaches listeners through Resize and onResized. Without a window, SetResolution goes to Resize
 * directly.
 */
#include "engine/platform/Screen.h"

#include <thread>

#include "engine/core/Application.h"
#include "engine/platform/Window.h"

namespace Engine {

Screen::Screen() {
    App().During(FramePhase::Input).Add({this, &Screen::FollowWindow});
}

void Screen::OpenWindow(const std::string& title, std::optional<glm::ivec2> windowSize) {
    window = Window::Open(title, windowSize);
    wasOpenedAtGivenSize = windowSize.has_value();
    window->SetSleepAllowed(sleepAllowed);
    window->SetPointerVisible(systemPointerVisible);
    FollowWindow();
}

void Screen::PollEvents() const {
    if (window) window->PollEvents();
}

void Screen::SetResolution(const DisplayMode& resolution, ScreenMode newMode) {
    mode = newMode;
    if (window) {
        window->SetMode(resolution, mode);
    } else {
        Resize({resolution.width, resolution.height});
    }
}

bool Screen::IsFullScreen() const {
    return mode == ScreenMode::ExclusiveFullScreen || mode == ScreenMode::BorderlessFullScreen;
}

DisplayMode Screen::CurrentDisplayMode() const {
    return window ? window->CurrentDisplayMode() : DisplayMode{size.x, size.y, USUAL_REFRESH_RATE};
}

glm::ivec2 Screen::RoomForWindow() const {
    if (window) return window->RoomOnDisplay();
    // Relies on the list running from smallest to largest; without a window that gives 1920 by
    // 1080.
    const DisplayMode largest = DisplayModes().back();
    return {largest.width, largest.height};
}

std::vector<DisplayMode> Screen::DisplayModes() const {
    if (!window) return {{1280, 720, USUAL_REFRESH_RATE}, {1920, 1080, USUAL_REFRESH_RATE}};
    return window->DisplayModes();
}

void Screen::WaitForNextFrame() {
    if (frameCap <= 0) return;
    // Counted from the last deadline so that oversleeping does not add up; a late frame is not made up for.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameCap;
    // At a cap of 50 the period is 20 ms: after a deadline of 100, a call at 110 sleeps until 120,
    // while one at 135 makes 135 the new deadline.
    nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void Screen::SetSleepAllowed(bool allowed) {
    sleepAllowed = allowed;
    if (window) window->SetSleepAllowed(allowed);
}

void Screen::SetSystemPointerVisible(bool visible) {
    systemPointerVisible = visible;
    if (window) window->SetPointerVisible(visible);
}

void Screen::FollowWindow() {
    if (window) Resize(window->Size());
}

void Screen::Resize(glm::ivec2 newSize) {
    newSize = glm::max(newSize, 1);
    // The new size is stored before the event is raised, so listeners that ask for Size already
    // get it.
    if (std::exchange(size, newSize) != newSize) onResized.Raise();
}

}  // namespace Engine
