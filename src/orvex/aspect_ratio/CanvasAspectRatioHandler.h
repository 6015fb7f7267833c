#pragma once

#include "engine/render/CanvasScaler.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"
#include "orvex/aspect_ratio/AspectRatioHandler.h"

namespace Orvex {

struct CanvasRatioConfig : AspectRatioConfig {
    static void Describe(Engine::Type<CanvasRatioConfig>& type);

    Engine::ScaleMode scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    float matchWidthOrHeight = 0.5f;
};

/// Sets the canvas scaler beside it by the shape of the screen.
class CanvasAspectRatioHandler : public CanvasBasedAspectRatioHandler<CanvasRatioConfig> {
protected:
    void Apply(const CanvasRatioConfig& variant) override;
};

}  // namespace Orvex
