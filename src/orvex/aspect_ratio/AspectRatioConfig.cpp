/*
 * Reduces a resolution to its width divided by its height, and tests other ratios against it.
 */
#include "orvex/aspect_ratio/AspectRatioConfig.h"

#include <cmath>

#include "engine/reflect/Type.h"

namespace Orvex {

void AspectRatioConfig::Describe(Engine::Type<AspectRatioConfig>& type) {
    type.Field("referenceResolution", &AspectRatioConfig::referenceResolution)
        .Field("rangeResolution", &AspectRatioConfig::rangeResolution)
        .Field("maxReferenceResolution", &AspectRatioConfig::maxReferenceResolution)
        .ShortForm(&AspectRatioConfig::referenceResolution);
}

float AspectRatioConfig::CalculateAspectRatio(Engine::Vec2 resolution) {
    const double ratio = resolution.x / resolution.y;
    // Sizes of nearly the same shape meet here: 1920 by 1080 and 1366 by 768 both give 1.78.
    return static_cast<float>(std::nearbyint(ratio * 100) / 100);
}

bool AspectRatioConfig::IsSameAspectRatio(float otherAspect) const {
    if (!rangeResolution) return GetAspectRatio() == otherAspect;
    // From 3840 by 2160 to 2400 by 1080, 1.78 and 2.21 fit, but 2.22 does not.
    return GetAspectRatio() <= otherAspect && otherAspect < CalculateAspectRatio(maxReferenceResolution);
}

}  // namespace Orvex
