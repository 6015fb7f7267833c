/*
 * Each variant pairs an aspect ratio with a set of rectangle overrides, and the handler writes the
 * variant given to `Apply` onto its own transform. The switches here come on top of the
 * canvas-based condition: both must hold.
 */
#pragma once

#include "orvex/aspect_ratio/AspectRatioConfig.h"
#include "orvex/aspect_ratio/AspectRatioHandler.h"
#include "orvex/ui/RectOverrides.h"

namespace Orvex {

struct RectTransformRatioConfig : AspectRatioConfig, RectOverrides {
    static void Describe(Engine::Type<RectTransformRatioConfig>& type);
};

/// Changes parts of its own rectangle by the shape of the screen.
class RectAspectRatioHandler : public CanvasBasedAspectRatioHandler<RectTransformRatioConfig> {
public:
    static void Describe(Engine::Type<RectAspectRatioHandler>& type);

protected:
    bool CanApply() const override { return IsActive() && CanvasBasedAspectRatioHandler::CanApply(); }
    void Apply(const RectTransformRatioConfig& variant) override { variant.Apply(GetTransform()); }

private:
    // With `mobileOnly` off, `isActive` alone decides.
    bool IsActive() const { return isActive && (!mobileOnly || IsMobile()); }

    bool isActive = true;
    bool mobileOnly = false;
};

}  // namespace Orvex
