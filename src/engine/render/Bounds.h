#pragma once

#include <limits>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// A box that is inside out, so that it overlaps nothing and any union replaces it.
inline constexpr Rect NO_BOUNDS{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

inline Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

inline bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

/// Boxes that only touch do not overlap.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

inline Rect BoundsOf(std::span<const Vec2> points) {
    Rect bounds = NO_BOUNDS;
    for (const Vec2& point : points) bounds = Union(bounds, {point, point});
    return bounds;
}

/// The upright box round a rectangle that has been moved, turned and scaled.
inline Rect BoundsOf(const Rect& rect, const Affine& map) {
    const Vec2 corners[] = {map.Point(rect.min), map.Point({rect.max.x, rect.min.y}), map.Point(rect.max),
                            map.Point({rect.min.x, rect.max.y})};
    return BoundsOf(corners);
}

}  // namespace Engine
