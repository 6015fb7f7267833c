/*
 * Cuts upright quads into slices, cropped parts and radial sweeps, keeping each texel where it was
 * in the whole. Cropping and sweeping both go through `PartOf`, which finds the texels of new
 * corners by interpolation. Local y runs upwards while texel rows run downwards.
 */
#include "engine/render/ImageGeometry.h"

#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// The four lines that cut the stretch from `low` to `high` into two edges and a middle.
std::array<float, 4> Cuts(float low, float high, float lowEdge, float highEdge) {
    const float edges = lowEdge + highEdge;
    // Edges that do not fit shrink in proportion and the middle vanishes: edges of 30 and 10 in a
    // stretch from 0 to 20 are halved, giving lines at 0, 15, 15 and 20.
    const float scale = edges > high - low ? (high - low) / edges : 1;
    return {low, low + lowEdge * scale, high - highEdge * scale, high};
}

// Corners 0 and 2 are the minimum and maximum, which holds only while the quad is upright.
Rect AreaOf(const Quad& quad) {
    return {quad.corners[0], quad.corners[2]};
}

Vec2 Outwards(Side side) {
    // Indexed by `Side`, so the order must follow that enum.
    constexpr Vec2 DIRECTIONS[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    return DIRECTIONS[static_cast<int>(side)];
}

Quad PartOf(const Quad& whole, const std::array<Vec2, 4>& corners) {
    Quad part = whole;
    part.corners = corners;
    for (int i = 0; i < 4; ++i) part.texels[i] = TexelAt(whole, corners[i]);
    return part;
}

}  // namespace

std::array<Quad, 9> NineSlices(const Sprite& sprite, const Rect& area) {
    const SpriteBorder& border = sprite.Border();
    const Rect& texels = sprite.Texels();
    // Borders are in the sprite's units and texel cuts need texels: 100 texels over 50 units give
    // 2, so a border of 8 covers 16.
    const Vec2 density = texels.Size() / sprite.Size();
    const auto x = Cuts(area.min.x, area.max.x, border.left, border.right);
    const auto y = Cuts(area.min.y, area.max.y, border.bottom, border.top);
    const auto u = Cuts(texels.min.x, texels.max.x, border.left * density.x, border.right * density.x);
    // The top comes first here, unlike in `y`, so the bottom row of slices takes the last pair of
    // `v` below.
    const auto v = Cuts(texels.min.y, texels.max.y, border.top * density.y, border.bottom * density.y);

    std::array<Quad, 9> slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Quad& slice = slices[row * 3 + column];
            slice = Quad::Upright(&sprite.GetTexture(), {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                                  {{u[column], v[2 - row]}, {u[column + 1], v[3 - row]}});
            slice.opaque = sprite.IsOpaque();
            slice.solid = sprite.Solid();
        }
    }
    return slices;
}

std::optional<Quad> Cropped(const Quad& quad, const Rect& window) {
    const Rect area = Intersection(AreaOf(quad), window);
    if (!HasArea(area)) return std::nullopt;
    return area == AreaOf(quad) ? quad : PartOf(quad, Quad::Upright(nullptr, area, {}).corners);
}

Vec2 TexelAt(const Quad& quad, Vec2 point) {
    const Rect area = AreaOf(quad);
    // Texels 0 and 2 belong to the minimum and maximum corners. The area must not be empty,
    // because its size is a divisor.
    return glm::mix(quad.texels[0], quad.texels[2], (point - area.min) / area.Size());
}

Rect LinearFill(Rect area, Side from, float amount) {
    // An amount of 0.25 hides 150 of a width of 200; from the left, the maximum moves in and the
    // first 50 stay.
    const Vec2 hidden = area.Size() * (1 - amount);
    switch (from) {
        case Side::Left: area.max.x -= hidden.x; break;
        case Side::Top: area.min.y += hidden.y; break;
        case Side::Right: area.min.x += hidden.x; break;
        case Side::Bottom: area.max.y -= hidden.y; break;
    }
    return area;
}

// Draws one quad for each quarter begun. Directions are worked out on a square reaching from -1 to
// 1 and then stretched by `reach`, so on an oblong the hand's angle is stretched too. An amount of
// 0.3 is 1.2 quarters: one full quarter, then 0.2 of the next, an angle of 18 degrees.
void EmitRadialFill(QuadSink& sink, const Quad& whole, Side from, bool clockwise, float amount) {
    const Vec2 centre = AreaOf(whole).Center();
    const Vec2 reach = AreaOf(whole).Size() / 2.0f;
    Vec2 start = Outwards(from);
    const float quarters = amount * 4;
    for (int quarter = 0; static_cast<float>(quarter) < quarters; ++quarter) {
        const float left = quarters - static_cast<float>(quarter);
        const Vec2 end = clockwise ? Vec2{start.y, -start.x} : Vec2{-start.y, start.x};
        const float angle = std::min(left, 1.0f) * 90 * DEGREES_TO_RADIANS;
        // Where the hand meets the quad's edge: before the quarter's corner, or after it.
        const bool pastCorner = left > 0.5f;
        // Up to 45 degrees the hand runs along the side that `start` points to, and after that
        // back along the side of `end`. Dividing there keeps the offset within 1 where the tangent
        // would grow without limit.
        const Vec2 hand = pastCorner ? end + start / std::tan(angle) : start + end * std::tan(angle);
        // Before the corner the hand's point is used twice, which folds the quad into a triangle.
        const Vec2 corner = pastCorner ? start + end : hand;
        sink.Add(PartOf(whole, {centre, centre + start * reach, centre + corner * reach, centre + hand * reach}));
        start = end;
    }
}

}  // namespace Engine
