#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DisplayMode.h"

struct SDL_Window;

namespace Engine {

/// A window of the operating system with its OpenGL ES 3 context. Games use it through `Screen`.
class Window {
public:
    /// A resizable window. Throws, with one line for the player, when there is no display or it cannot draw.
    static std::shared_ptr<Window> Open(const std::string& title, std::optional<glm::ivec2> size);
    /// A context that needs no display, for drawing into textures.
    static std::shared_ptr<Window> OpenOffscreen();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void PollEvents() const;
    void MakeCurrent() const;
    /// Shows what was drawn, in step with the display.
    void Present() const;

    /// In pixels.
    glm::ivec2 Size() const;
    void SetMode(const DisplayMode& resolution, ScreenMode mode);
    DisplayMode CurrentDisplayMode() const;
    /// The largest size whose window, with its frame, fits in what its display leaves free of panels and docks.
    glm::ivec2 RoomOnDisplay() const;
    /// From the smallest to the largest.
    std::vector<DisplayMode> DisplayModes() const;

    void SetPointerVisible(bool visible);
    void SetSleepAllowed(bool allowed);

private:
    /// Throws unless SDL's video system starts.
    Window();
    void Create(const std::string& title, glm::ivec2 size, unsigned flags);
    int Display() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    mutable bool hasPassedOnQuitSignal = false;
};

}  // namespace Engine
