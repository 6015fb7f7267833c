#pragma once

#include "engine/core/Math.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"
#include "orvex/aspect_ratio/AspectRatioHandler.h"

namespace Orvex {

struct LocatorRatioConfig : AspectRatioConfig {
    static void Describe(Engine::Type<LocatorRatioConfig>& type);

    Engine::Vec2 anchoredPosition3D{0};
    Engine::Vec2 anchorMin{0}, anchorMax{0};
    Engine::Vec2 pivot{0};
};

/// Anchors its own rectangle by the shape of the screen.
class LocatorAspectRatioHandler : public CanvasBasedAspectRatioHandler<LocatorRatioConfig> {
public:
    static void Describe(Engine::Type<LocatorAspectRatioHandler>& type);

    /// Now, and not at the next layout; but still only if the screen has another size.
    void ForceUpdateAspectRatio() { UpdateAspectRatio(); }

protected:
    void Apply(const LocatorRatioConfig& variant) override;
};

}  // namespace Orvex
