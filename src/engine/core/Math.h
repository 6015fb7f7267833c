#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

/// A point, offset, size or scale. Y is up; one unit is one pixel of the 1920 x 1080 design.
using Vec2 = glm::vec2;
/// Three numbers that go together, such as angles about the x, y and z axes.
using Vec3 = glm::vec3;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

/// "RRGGBBAA", each channel rounded to the nearest step.
std::string ToHex(Color color);

/// An axis-aligned rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: the images of the two unit axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    /// Scales, then turns counter-clockwise by `degrees`, then moves.
    static Affine FromPose(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A map that flattens the plane has no inverse; its "inverse" sends everything to the origin.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

inline constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180;

/// The same direction as an angle in [0, 360).
float WrapDegrees(float degrees);

/// `t` is not clamped, so that an ease may overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Cuts off the fraction. Saturates where a plain cast would be undefined; NaN gives 0.
int TruncateToInt(double value);
/// Rounds halves to the even neighbour, and saturates likewise.
int RoundToInt(double value);

}  // namespace Engine
