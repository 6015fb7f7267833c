#pragma once

#include "engine/core/Math.h"

namespace Engine {
template <class T>
class Type;
}  // namespace Engine

namespace Orvex {

/// The shape of screen, or the range of shapes, for which a variant of something is meant. Ratios are rounded to two
/// decimals, and then compared exactly.
struct AspectRatioConfig {
    static constexpr Engine::Vec2 REFERENCE_RESOLUTION{3840, 2160};

    static void Describe(Engine::Type<AspectRatioConfig>& type);
    static float CalculateAspectRatio(Engine::Vec2 resolution);

    virtual ~AspectRatioConfig() = default;

    float GetAspectRatio() const { return CalculateAspectRatio(referenceResolution); }
    virtual bool IsSameAspectRatio(float otherAspect) const;

    Engine::Vec2 referenceResolution = REFERENCE_RESOLUTION;
    /// Accepts every ratio from the reference's up to, and not including, the maximum's.
    bool rangeResolution = false;
    Engine::Vec2 maxReferenceResolution = REFERENCE_RESOLUTION;
};

}  // namespace Orvex
