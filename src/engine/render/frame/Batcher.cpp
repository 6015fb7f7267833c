#include "engine/render/frame/Batcher.h"

#include <algorithm>
#include <utility>

#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Pixels. Drawing without blending is faster, but only pays for a draw call of its own on a large quad.
constexpr float SMALLEST_UNBLENDED_AREA = 512 * 512;

/// Texels that filtering may read past a sampled point, or past the texels of a quad, at full size; and past those of a
/// quad when the half-size copy is read, which takes in texels twice as far but only once the quad is that small.
constexpr float FULL_SIZE_REACH = 1, HALF_SIZE_REACH = 2;

/// Texels to a pixel, along either edge, beyond which a quad may be sampled from the texture's half-size copy.
constexpr float MOST_TEXELS_PER_PIXEL_AT_FULL_SIZE = 1.4f;

Pixel Premultiplied(Color color, bool additive) {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(value > 0 ? value * 255 + 0.5f : 0); };
    const float alpha = Clamp01(color.a);
    return {toByte(Clamp01(color.r) * alpha), toByte(Clamp01(color.g) * alpha), toByte(Clamp01(color.b) * alpha),
            toByte(additive ? 0 : alpha)};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// Along the edge that squeezes them the most.
float TexelsPerPixel(const Quad& quad, const std::array<Vec2, 4>& corners) {
    const auto along = [&](int corner) {
        return glm::distance(quad.texels[0], quad.texels[corner]) / glm::distance(corners[0], corners[corner]);
    };
    return std::max(along(1), along(3));
}

}  // namespace

void Batcher::Reset() {
    batches.used = shapes.used = 0;
    stencils.clear();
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
    const float reach = atFullSize ? FULL_SIZE_REACH : HALF_SIZE_REACH;
    const bool readsSolid = !quad.texture || Holds(quad.solid, Grown(Engine::BoundsOf(quad.texels), reach));
    const bool opaque = color.a == 255 && readsSolid;
    const bool blended = !opaque || footprint.Size().x * footprint.Size().y < SMALLEST_UNBLENDED_AREA;
    const Batch::State state{quad.texture, brush.fill, blended, brush.clip, sheet};
    Batch& batch = drawingShape ? ShapeFor(state) : BatchFor(state, footprint);
    NoteFootprint(batch, footprint);
    batch.shrinks |= glm::distance(corners[0], corners[2]) * 2 < glm::distance(quad.texels[0], quad.texels[2]);

    const Vec2 textureSize = quad.texture ? Vec2(quad.texture->Size()) : Vec2(1);
    for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], quad.texels[i] / textureSize, color});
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
    batch.footprints.clear();
    batch.shrinks = false;
    return batch;
}

}  // namespace Engine
