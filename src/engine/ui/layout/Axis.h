#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

inline float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// `vector` with its coordinate on one axis replaced.
inline Vec2 With(Vec2 vector, Axis axis, float value) {
    Along(vector, axis) = value;
    return vector;
}

/// Measures a fraction of a rectangle in reading order, from the left or from the top; or back again.
inline float InReadingOrder(float fraction, Axis axis) {
    return axis == Axis::Horizontal ? fraction : 1 - fraction;
}

}  // namespace Engine
