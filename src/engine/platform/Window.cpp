/*
 * Wraps an SDL window and its OpenGL ES 3 context, from starting SDL's video system to shutting it
 * down. Open and OpenOffscreen set their hints first, because SDL picks its video driver when the
 * constructor starts that system; Create then makes the window and the context. While the game
 * runs, PollEvents feeds quit signals and translated SDL events to the Input service. Questions
 * about the display are answered for the one the window is on.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/QuitSignal.h"

namespace Engine {
namespace {

constexpr glm::ivec2 SMALLEST_SIZE{320, 180};
/// The most of a display that a new window takes, leaving room for its frame.
constexpr float LARGEST_DISPLAY_SHARE = 0.9f;

// SDL_GetError holds the latest message, so call this right after the SDL call that failed, before
// another can replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
void ChooseVisibleDriver() {
    // SDL_GetHint also sees the environment variable of that name, so a driver chosen by the user
    // stays.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
    if (SDL_getenv("WAYLAND_DISPLAY")) {
        // SDL tries the names in order: x11 first, wayland if that does not start.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
}

DisplayMode FromSdl(const SDL_DisplayMode& mode) {
    // SDL gives a refresh rate of 0 when it does not know it.
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE};
}

glm::ivec2 SizeThatFitsDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return DESIGN_SIZE;
    // The scarcer axis sets the scale, and the 1.0 below keeps the window from growing past the
    // design size. If the design were 1280 by 720 and the usable area 1366 by 728, room would be
    // 0.96 and 0.91, and the window 1165 by 655.
    const Vec2 room = Vec2(display.w, display.h) * LARGEST_DISPLAY_SHARE / DESIGN_SIZE;
    return glm::round(DESIGN_SIZE * std::min({room.x, room.y, 1.0f}));
}

}  // namespace

std::shared_ptr<Window> Window::Open(const std::string& title, std::optional<glm::ivec2> size) {
    ChooseVisibleDriver();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SDL's would restart a wait on a file that never ends.
    CatchQuitSignals();
    // The constructor starts SDL's video system, which SizeThatFitsDisplay needs. Being owned
    // already, the object is also cleaned up by its destructor if Create throws.
    std::shared_ptr<Window> opened(new Window);
    opened->Create(title, size.value_or(SizeThatFitsDisplay()), SDL_WINDOW_RESIZABLE);
    SDL_SetWindowMinimumSize(opened->window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    // Acts on the current context, which is the one Create has just made.
    SDL_GL_SetSwapInterval(1);
    return opened;
}

std::shared_ptr<Window> Window::OpenOffscreen() {
    // Override priority beats the environment variable too, which a plain SDL_SetHint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody polls for the quit event that Ctrl+C would become.
    std::shared_ptr<Window> opened(new Window);
    opened->Create("", {1, 1}, SDL_WINDOW_HIDDEN);
    return opened;
}

Window::Window() {
    // Throwing here skips the destructor, so its SDL_QuitSubSystem is not called for a start that
    // failed.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

// The context goes before its window, and both before the video system. Either may be null if
// Create threw halfway.
Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Create(const std::string& title, glm::ivec2 size, unsigned flags) {
    // The attributes must be set before the window is created, since SDL uses them to choose its
    // pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("the display cannot draw with OpenGL ES 3");
}

void Window::PollEvents() const {
    // The signal flag is never cleared, so without hasPassedOnQuitSignal every later poll would
    // push another quit request.
    if (IsQuitSignalled() && !hasPassedOnQuitSignal) {
        hasPassedOnQuitSignal = true;
        Service<Input>().Push(QuitRequested{});
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = TranslateSdlEvent(event, {Size(), Size()})) Service<Input>().Push(std::move(*translated));
    }
}

void Window::MakeCurrent() const {
    SDL_GL_MakeCurrent(window, context);
}

void Window::Present() const {
    SDL_GL_SwapWindow(window);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void Window::SetMode(const DisplayMode& resolution, ScreenMode mode) {
    // An unknown pixel format leaves that choice to SDL. Only exclusive full screen uses the
    // refresh rate, and the borderless and maximized modes ignore the resolution altogether.
    const SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, resolution.width, resolution.height, resolution.refreshRate};
    switch (mode) {
        case ScreenMode::ExclusiveFullScreen:
            SDL_SetWindowDisplayMode(window, &wanted);
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
            break;
        case ScreenMode::BorderlessFullScreen: SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP); break;
        case ScreenMode::Maximized:
            SDL_SetWindowFullscreen(window, 0);
            SDL_MaximizeWindow(window);
            break;
        case ScreenMode::Windowed:
            // Full screen and maximizing are undone first, so that the size and position apply to
            // an ordinary window.
            SDL_SetWindowFullscreen(window, 0);
            SDL_RestoreWindow(window);
            SDL_SetWindowSize(window, resolution.width, resolution.height);
            // Grown where it stood, it could reach past the display's edge.
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(Display()),
                                  SDL_WINDOWPOS_CENTERED_DISPLAY(Display()));
            break;
    }
}

DisplayMode Window::CurrentDisplayMode() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(Display(), &mode);
    return FromSdl(mode);
}

glm::ivec2 Window::RoomOnDisplay() const {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(Display(), &usable) != 0) {
        const DisplayMode display = CurrentDisplayMode();  // Nothing, if that fails too.
        // If both queries fail, the mode is 0 by 0 and the answer is SMALLEST_SIZE.
        return glm::max(glm::ivec2(display.width, display.height), SMALLEST_SIZE);
    }
    int top = 0, left = 0, bottom = 0, right = 0;  // They stay 0 where the system does not tell them.
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    // A usable area of 1920 by 1040 with a 30 pixel title bar and no other borders leaves 1920 by
    // 1010.
    return glm::max(glm::ivec2(usable.w - left - right, usable.h - top - bottom), SMALLEST_SIZE);
}

std::vector<DisplayMode> Window::DisplayModes() const {
    std::vector<DisplayMode> modes;
    // SDL lists the largest modes first, so counting down gives the order from smallest to largest
    // that callers of DisplayModes rely on.
    for (int index = SDL_GetNumDisplayModes(Display()) - 1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(Display(), index, &mode) != 0) continue;
        // SDL lists a resolution once for each pixel format.
        if (std::ranges::find(modes, FromSdl(mode)) == modes.end()) modes.push_back(FromSdl(mode));
    }
    return modes;
}

void Window::SetPointerVisible(bool visible) {
    // SDL keeps one cursor state for the whole program, not one for each window.
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::SetSleepAllowed(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

int Window::Display() const {
    // SDL returns a negative index on failure; the first display then stands in.
    return std::max(SDL_GetWindowDisplayIndex(window), 0);
}

}  // namespace Engine
