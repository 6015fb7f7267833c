/*
 * Builds and inverts affine maps, and turns floating-point values into hex colours, wrapped angles
 * and saturated whole numbers.
 */
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <limits>

namespace Engine {

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * DEGREES_TO_RADIANS);
    const float cosine = std::cos(degrees * DEGREES_TO_RADIANS);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Also refuses subnormal, infinite and NaN determinants, before anything is divided by them.
    if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The inverse has to bring the old origin back to zero: scale 2 with origin (6, 0) gives scale
    // 0.5 with origin (-3, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

std::string ToHex(Color color) {
    const auto step = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", step(color.r), step(color.g), step(color.b), step(color.a));
}

float WrapDegrees(float degrees) {
    // The remainder keeps the sign, so -450 leaves -90, which becomes 270 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    return wrapped < 360 ? wrapped : 0;  // A tiny negative angle rounds up to 360.
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first, as clamping would let it through to an undefined cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

}  // namespace Engine
