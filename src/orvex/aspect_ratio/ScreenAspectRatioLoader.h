#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DisplayMode.h"
#include "engine/scene/Component.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"

namespace Engine {
class Screen;
}  // namespace Engine

namespace Orvex {

/// At start-up on a desktop, leaves a screen whose shape the game does not support for the largest resolution that it
/// does. It belongs in the first scene, so that a resolution that the player has stored is applied after it.
class ScreenAspectRatioLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<ScreenAspectRatioLoader>& type);

protected:
    void OnStarted() override;

private:
    bool IsSupported(Engine::Vec2 size) const;
    std::optional<Engine::DisplayMode> LargestSupportedMode(const Engine::Screen& screen) const;

    std::vector<AspectRatioConfig> aspectRatios;
};

}  // namespace Orvex
