/*
 * At start-up, compares the screen's aspect ratio with the list from content and, on a desktop
 * where none matches, looks for a display mode that does. `IsSupported` judges both the current
 * size and each candidate mode, so one rule decides both when to leave and where to go.
 */
#include "orvex/aspect_ratio/ScreenAspectRatioLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {
namespace {

Engine::Vec2 SizeOf(const Engine::DisplayMode& mode) {
    return {mode.width, mode.height};
}

}  // namespace

ENGINE_REGISTER(ScreenAspectRatioLoader);

void ScreenAspectRatioLoader::Describe(Engine::Type<ScreenAspectRatioLoader>& type) {
    type.Required("aspectRatios", &ScreenAspectRatioLoader::aspectRatios);
}

void ScreenAspectRatioLoader::OnStarted() {
    Engine::Screen& screen = Engine::Service<Engine::Screen>();
    const Engine::Vec2 size = screen.Size();
    if (screen.IsMobile() || IsSupported(size)) return;
    DebugManager::LogWarning(fmt::format("Current Resolution: {0:.0f}x{1:.0f} ({2}) is NOT supported.", size.x, size.y,
                                         AspectRatioConfig::CalculateAspectRatio(size)));
    // Without a matching mode the warning is all that happens, and the resolution stays.
    if (const auto mode = LargestSupportedMode(screen)) {
        screen.SetResolution(*mode, screen.Mode());
        DebugManager::Log(fmt::format("Switched to {}x{} ({}).", mode->width, mode->height,
                                      AspectRatioConfig::CalculateAspectRatio(SizeOf(*mode))));
    }
}

bool ScreenAspectRatioLoader::IsSupported(Engine::Vec2 size) const {
    const float ratio = AspectRatioConfig::CalculateAspectRatio(size);
    // An empty list matches nothing, so it makes each desktop size count as unsupported.
    return std::ranges::any_of(aspectRatios, [ratio](const auto& shape) { return shape.IsSameAspectRatio(ratio); });
}

std::optional<Engine::DisplayMode> ScreenAspectRatioLoader::LargestSupportedMode(const Engine::Screen& screen) const {
    const Engine::DisplayMode display = screen.CurrentDisplayMode();
    std::optional<Engine::DisplayMode> largest;
    for (const Engine::DisplayMode& mode : screen.DisplayModes()) {
        // Each match replaces the one before, so the result relies on modes listed from small to
        // large. Modes wider or taller than the current display mode are passed over.
        if (mode.width <= display.width && mode.height <= display.height && IsSupported(SizeOf(mode))) largest = mode;
    }
    return largest;
}

}  // namespace Orvex
