#pragma once

#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/QuadSink.h"

namespace Engine {

inline constexpr int NO_STENCIL = -1;

/// Where quads may leave a mark: inside a rectangle of target pixels and, if there is one, inside a stencil.
struct Clip {
    Rect area;
    int stencil = NO_STENCIL;

    bool operator==(const Clip&) const = default;
};

/// How the quads of one graphic are placed and coloured.
struct Brush {
    Affine toPixels;
    Color tint;
    Color fill = CLEAR;  ///< The colour to mix towards; its alpha says how far.
    bool additive = false;
    bool fadesAsOne = false;
    Clip clip;
};

/// Batches that are drawn aside at full strength, and then laid on the picture together. They follow one another.
struct Sheet {
    int number = 0;  ///< Zero for batches that are drawn directly.
    float opacity = 1;

    bool operator==(const Sheet&) const = default;
};

/// Whole pixels: the columns and rows from `min` up to, but not including, `max`.
struct PixelBox {
    Int2 min, max;

    bool Contains(const PixelBox& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
};

/// Pixels that a quad paints wholly opaque, and so hides whatever the quads before it drew there.
struct Cover {
    PixelBox pixels;
    std::size_t quad = 0;  ///< How many quads were added before it: it hides only those.
};

struct Vertex {
    Vec2 position;  // Target pixels, y up.
    Vec2 uv;
    Pixel color;  // Premultiplied. Zero alpha makes the ordinary blend an additive one.
};

/// Quads that one draw call can draw.
struct Batch {
    struct State {
        const Texture* texture = nullptr;
        Color fill = CLEAR;
        bool blended = true;
        Clip clip;
        Sheet sheet;

        bool operator==(const State&) const = default;
    };

    State state;
    std::vector<Vertex> vertices;     // Four to a quad.
    std::vector<std::size_t> places;  // For each quad, how many quads were added before it.
    std::vector<Rect> footprints;     // One for each run of quads that a graphic added.
    bool shrinks = false;             // Some quad is drawn at less than half its texels' size.
};

/// The union of some shapes, cut down to another stencil.
struct Stencil {
    int parent = NO_STENCIL;
    std::size_t firstShape = 0, shapeCount = 0;
};

/// Gathers the quads of one view into as few batches as keep the picture the same: a quad joins an earlier batch of
/// its kind unless it overlaps something drawn since. Its memory is reused from frame to frame.
///
/// What a later opaque quad covers need not be drawn: `DropHidden` leaves out the quads that are wholly covered, and
/// cuts back those that are covered along one side.
class Batcher final : public QuadSink {
public:
    void Reset();

    /// The quads that follow are drawn with this brush.
    void BeginGraphic(const Brush& next);
    /// Starts a stencil and returns its number.
    int BeginStencil(int parent);
    /// The quads that follow add their shape to the latest stencil.
    void BeginShape(const Affine& toPixels, const Rect& area);
    void Add(const Quad& quad) override;
    float PixelsPerUnit() const override { return std::sqrt(std::abs(brush.toPixels.Determinant())); }

    /// Once every quad has been added. `above` are drawn later still, over the same pixels.
    void DropHidden(std::span<const Cover> above);

    std::span<const Batch> Batches() const { return batches.Used(); }
    /// Of the quads added so far, in the order they were added.
    std::span<const Cover> Covers() const { return covers; }
    const Stencil& StencilAt(int index) const { return stencils[index]; }
    std::span<const Batch> ShapesOf(const Stencil& stencil) const;
    /// A box round all of a stencil's shapes; inside out if it has none.
    Rect BoundsOf(int stencil) const;

private:
    struct BatchPool {
        Batch& Append(const Batch::State& state);
        std::span<const Batch> Used() const { return {all.data(), used}; }

        std::vector<Batch> all;
        std::size_t used = 0;
    };

    Batch& BatchFor(const Batch::State& state, const Rect& footprint);
    Batch& ShapeFor(const Batch::State& state);
    void NoteFootprint(Batch& batch, const Rect& footprint);

    BatchPool batches, shapes;
    std::vector<Stencil> stencils;
    std::vector<Cover> covers;
    std::size_t quadCount = 0;
    Brush brush;
    Sheet sheet;
    int sheetCount = 0;
    bool drawingShape = false;
    const Batch* run = nullptr;  // Where this graphic's last quad went.
};

}  // namespace Engine
