#include "engine/render/frame/Batcher.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Pixels. Drawing without blending is faster, but only pays for a draw call of its own on a large quad.
constexpr float SMALLEST_UNBLENDED_AREA = 512 * 512;

/// Pixels. How far the rasteriser may move a corner as it rounds it to its grid, and more.
constexpr float SNAP = 1.0f / 16;

/// Texels that filtering may read past a sampled point at full size.
constexpr float FULL_SIZE_REACH = 1;

/// Texels to a pixel, along either edge, beyond which a quad may be sampled from the texture's half-size copy.
constexpr float MOST_TEXELS_PER_PIXEL_AT_FULL_SIZE = 1.4f;

Pixel Premultiplied(Color color, bool additive) {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(value > 0 ? value * 255 + 0.5f : 0); };
    const float alpha = Clamp01(color.a);
    return {toByte(Clamp01(color.r) * alpha), toByte(Clamp01(color.g) * alpha), toByte(Clamp01(color.b) * alpha),
            toByte(additive ? 0 : alpha)};
}

/// The pixels whose centres a box holds, or may hold once the rasteriser has rounded its corners.
PixelBox Touched(const Rect& box) {
    return {Int2(glm::ceil(box.min - 0.5f - SNAP)), Int2(glm::floor(box.max - 0.5f + SNAP)) + 1};
}

/// The pixels whose centres a box surely holds.
PixelBox Surely(const Rect& box) {
    return {Int2(glm::floor(box.min - 0.5f + SNAP)) + 1, Int2(glm::ceil(box.max - 0.5f - SNAP))};
}

bool IsEmpty(const PixelBox& box) {
    return box.min.x >= box.max.x || box.min.y >= box.max.y;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

/// Whether the corners are those of an upright rectangle with some area, going round it.
bool IsUpright(const std::array<Vec2, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    const bool first = a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x && a.x != b.x && a.y != d.y;
    const bool second = a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y && a.y != b.y && a.x != d.x;
    return first || second;
}

/// Along the edge that squeezes them the most.
float TexelsPerPixel(const Quad& quad, const std::array<Vec2, 4>& corners) {
    const auto along = [&](int corner) {
        return glm::distance(quad.texels[0], quad.texels[corner]) / glm::distance(corners[0], corners[corner]);
    };
    return std::max(along(1), along(3));
}

/// The part of an upright quad whose texels lie in `solid`, as shares of its edges from the first corner to the
/// second and from the first to the fourth. Empty unless each axis of the texture follows one edge or neither.
std::optional<Rect> SharesWithin(const std::array<Vec2, 4>& texels, const Rect& solid) {
    const Vec2& origin = texels[0];
    const Vec2 along = texels[1] - texels[0], across = texels[3] - texels[0];
    if (glm::any(glm::greaterThan(glm::abs(texels[2] - (texels[1] + across)), Vec2(1e-3f)))) return std::nullopt;
    Rect shares{{0, 0}, {1, 1}};
    for (int axis = 0; axis < 2; ++axis) {
        const float low = solid.min[axis], high = solid.max[axis];
        if (along[axis] != 0 && across[axis] != 0) return std::nullopt;
        const int edge = along[axis] != 0 ? 0 : 1;
        const float step = along[axis] != 0 ? along[axis] : across[axis];
        if (step == 0) {
            if (origin[axis] < low || origin[axis] > high) return Rect{};
            continue;
        }
        const float from = (low - origin[axis]) / step, to = (high - origin[axis]) / step;
        shares.min[edge] = std::max(shares.min[edge], std::min(from, to));
        shares.max[edge] = std::min(shares.max[edge], std::max(from, to));
    }
    return shares;
}

/// The pixels of an upright quad that it surely paints opaque, within its footprint.
PixelBox OpaquePixels(const Quad& quad, const std::array<Vec2, 4>& corners, const Rect& footprint) {
    Rect painted = footprint;
    if (quad.texture) {
        const std::optional<Rect> shares = SharesWithin(quad.texels, Grown(quad.solid, -FULL_SIZE_REACH));
        if (!shares || !HasArea(*shares)) return {};
        const auto at = [&](Vec2 share) {
            return corners[0] + share.x * (corners[1] - corners[0]) + share.y * (corners[3] - corners[0]);
        };
        const Vec2 one = at(shares->min), other = at(shares->max);
        painted = Intersection(painted, {glm::min(one, other), glm::max(one, other)});
    }
    return Surely(painted);
}

/// Moves one side of an upright quad to `to` on an axis, keeping what the rest of it shows.
void MoveSide(std::span<Vertex> quad, int axis, float from, float to) {
    std::array<Vertex, 4> before;
    std::ranges::copy(quad, before.begin());
    for (Vertex& corner : quad) {
        if (corner.position[axis] != from) continue;
        const auto partner = std::ranges::find_if(before, [&](const Vertex& other) {
            return other.position[axis] != from && other.position[1 - axis] == corner.position[1 - axis];
        });
        const float share = (to - from) / (partner->position[axis] - from);
        corner.uv = glm::mix(corner.uv, partner->uv, share);
        corner.position[axis] = to;
    }
}

/// A quad as covers are tried on it, back to front.
class Covered {
public:
    Covered(std::span<Vertex> quad, const Rect& clip) : quad(quad), clip(clip) { Measure(); }

    /// Whether the cover hides all of it; if it hides it along one side, the quad is cut back to what still shows.
    bool HiddenBy(const PixelBox& cover) {
        const bool overlaps = cover.min.x < touched.max.x && touched.min.x < cover.max.x &&
                              cover.min.y < touched.max.y && touched.min.y < cover.max.y;
        if (!overlaps) return false;
        if (cover.Contains(touched)) return true;
        // Cut back, it must show the same texels where it still shows.
        const bool flat =
            glm::all(glm::lessThan(glm::abs(quad[2].uv - quad[1].uv - quad[3].uv + quad[0].uv), Vec2(1e-6f)));
        if (!upright || !flat) return false;
        for (int axis = 0; axis < 2; ++axis) {
            const int other = 1 - axis;
            if (cover.min[other] > touched.min[other] || cover.max[other] < touched.max[other]) continue;
            if (cover.min[axis] <= touched.min[axis]) {
                MoveSide(quad, axis, bounds.min[axis], static_cast<float>(cover.max[axis]));
            } else if (cover.max[axis] >= touched.max[axis]) {
                MoveSide(quad, axis, bounds.max[axis], static_cast<float>(cover.min[axis]));
            } else {
                return false;
            }
            Measure();
            return false;
        }
        return false;
    }

private:
    void Measure() {
        std::array<Vec2, 4> corners;
        std::ranges::transform(quad, corners.begin(), &Vertex::position);
        bounds = Engine::BoundsOf(corners);
        touched = Touched(Intersection(bounds, clip));
        upright = IsUpright(corners);
    }

    std::span<Vertex> quad;
    Rect clip, bounds;
    PixelBox touched;
    bool upright = false;
};

/// Whether quads of plain colour drawn with `plain` could as well be drawn with the texture of `textured`.
bool IsPlainFor(const Batch::State& plain, const Batch::State& textured) {
    if (plain.texture || !textured.texture || !textured.texture->SolidPoint()) return false;
    Batch::State same = plain;
    same.texture = textured.texture;
    return same == textured;
}

Vec2 SolidUv(const Texture& texture) {
    return *texture.SolidPoint() / Vec2(texture.Size());
}

}  // namespace

void Batcher::Reset() {
    batches.used = shapes.used = 0;
    stencils.clear();
    covers.clear();
    quadCount = 0;
    sheetCount = 0;
}

void Batcher::BeginGraphic(const Brush& next) {
    brush = next;
    const bool needsSheet = brush.fadesAsOne && brush.tint.a < 1 && !brush.additive;
    sheet = needsSheet ? Sheet{++sheetCount, std::exchange(brush.tint.a, 1.0f)} : Sheet{};
    drawingShape = false;
    run = nullptr;
}

int Batcher::BeginStencil(int parent) {
    stencils.push_back({parent, shapes.used});
    return static_cast<int>(stencils.size()) - 1;
}

void Batcher::BeginShape(const Affine& toPixels, const Rect& area) {
    BeginGraphic({.toPixels = toPixels, .clip = {area}});
    drawingShape = true;
}

void Batcher::Add(const Quad& quad) {
    const Pixel color = Premultiplied(quad.color * brush.tint, brush.additive);
    if (color == Pixel{}) return;

    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = brush.toPixels.Point(quad.corners[i]);
    const Rect footprint = Intersection(Engine::BoundsOf(corners), brush.clip.area);
    if (!HasArea(footprint)) return;

    const float texelsPerPixel = TexelsPerPixel(quad, corners);
    const bool atFullSize = texelsPerPixel <= MOST_TEXELS_PER_PIXEL_AT_FULL_SIZE;
    const bool opaque = color.a == 255 && (quad.opaque || !quad.texture);
    const bool blended = !opaque || footprint.Size().x * footprint.Size().y < SMALLEST_UNBLENDED_AREA;
    const Batch::State state{quad.texture, brush.fill, blended, brush.clip, sheet};
    Batch& batch = drawingShape ? ShapeFor(state) : BatchFor(state, footprint);
    NoteFootprint(batch, footprint);
    if (quad.texture) {
        batch.shrinks |= glm::distance(corners[0], corners[2]) * 2 < glm::distance(quad.texels[0], quad.texels[2]);
    }

    if (batch.state.texture == quad.texture) {
        const Vec2 textureSize = quad.texture ? Vec2(quad.texture->Size()) : Vec2(1);
        for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], quad.texels[i] / textureSize, color});
    } else {
        const Vec2 solid = SolidUv(*batch.state.texture);
        for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], solid, color});
    }
    if (drawingShape) return;

    batch.places.push_back(quadCount);
    // In a sheet it is faded later, and a stencil may leave holes in it.
    const bool mayCover =
        color.a == 255 && sheet.number == 0 && brush.clip.stencil == NO_STENCIL && atFullSize && IsUpright(corners);
    if (mayCover) {
        const PixelBox pixels = OpaquePixels(quad, corners, footprint);
        if (!IsEmpty(pixels)) covers.push_back({pixels, quadCount});
    }
    ++quadCount;
}

void Batcher::DropHidden(std::span<const Cover> above) {
    for (Batch& batch : std::span(batches.all).first(batches.used)) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < batch.places.size(); ++index) {
            const std::span quad = std::span(batch.vertices).subspan(index * 4, 4);
            Covered covered(quad, batch.state.clip.area);
            const auto hides = [&](const Cover& cover) { return covered.HiddenBy(cover.pixels); };
            const std::size_t place = batch.places[index];
            const bool hidden =
                std::ranges::any_of(covers, [&](const Cover& cover) { return cover.quad > place && hides(cover); }) ||
                std::ranges::any_of(above, hides);
            if (hidden) continue;
            std::ranges::copy(quad, batch.vertices.begin() + static_cast<std::ptrdiff_t>(kept * 4));
            batch.places[kept++] = place;
        }
        batch.vertices.resize(kept * 4);
        batch.places.resize(kept);
    }
    // The emptied batches keep their memory for the next frame.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < batches.used; ++index) {
        if (!batches.all[index].vertices.empty()) std::swap(batches.all[kept++], batches.all[index]);
    }
    batches.used = kept;
    run = nullptr;
}

std::span<const Batch> Batcher::ShapesOf(const Stencil& stencil) const {
    return shapes.Used().subspan(stencil.firstShape, stencil.shapeCount);
}

Rect Batcher::BoundsOf(int stencil) const {
    Rect bounds = NO_BOUNDS;
    for (const Batch& shape : ShapesOf(stencils[stencil])) {
        for (const Rect& footprint : shape.footprints) bounds = Union(bounds, footprint);
    }
    return bounds;
}

Batch& Batcher::BatchFor(const Batch::State& state, const Rect& footprint) {
    for (std::size_t index = batches.used; index-- > 0;) {
        Batch& batch = batches.all[index];
        if (batch.state == state) return batch;
        if (IsPlainFor(state, batch.state)) return batch;
        if (IsPlainFor(batch.state, state)) {
            // Its quads of plain colour are drawn with the texture from now on.
            batch.state.texture = state.texture;
            const Vec2 solid = SolidUv(*state.texture);
            for (Vertex& corner : batch.vertices) corner.uv = solid;
            return batch;
        }
        if (std::ranges::any_of(batch.footprints, [&](const Rect& drawn) { return Overlap(drawn, footprint); })) break;
    }
    run = nullptr;
    return batches.Append(state);
}

Batch& Batcher::ShapeFor(const Batch::State& state) {
    Stencil& stencil = stencils.back();
    if (stencil.shapeCount > 0 && shapes.Used().back().state == state) return shapes.all[shapes.used - 1];
    ++stencil.shapeCount;
    run = nullptr;
    return shapes.Append(state);
}

void Batcher::NoteFootprint(Batch& batch, const Rect& footprint) {
    if (run == &batch) {
        batch.footprints.back() = Union(batch.footprints.back(), footprint);
    } else {
        batch.footprints.push_back(footprint);
        run = &batch;
    }
}

Batch& Batcher::BatchPool::Append(const Batch::State& state) {
    if (used == all.size()) all.emplace_back();
    Batch& batch = all[used++];
    batch.state = state;
    batch.vertices.clear();
    batch.places.clear();
    batch.footprints.clear();
    batch.shrinks = false;
    return batch;
}

}  // namespace Engine
