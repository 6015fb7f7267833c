/*
 * Turns each piece of a drawing into a bitmap and its place relative to the drawing's origin,
 * first in the plain style and then once per variant. A piece is recorded at its own resolution,
 * and the recording is replayed into a bitmap either at the author's frame or at the bounds of
 * what it paints. The plain sprites come first in the result, in the order of the pieces, and the
 * variant pass finds its counterparts by that index.
 */
#include "content/cook/art/SpriteCutter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/cook/art/AtlasLayout.h"
#include "content/cook/art/Drawing.h"
#include "content/cook/art/SvgRenderer.h"

namespace Cook {

using Engine::ContentError;

namespace {

/// Some texels of a piece, and the part of the drawing that they cover.
struct Cut {
    Bitmap bitmap;
    // In SVG coordinates and drawing units, not texels.
    SvgRect area;
};

void CheckSize(double width, double height, const Piece& piece) {
    if (std::max(width, height) <= AtlasLayout::MAX_SPRITE_SIZE) return;
    throw ContentError(piece.location,
                       fmt::format("the sprite is {} x {} texels and the most is {}; lower its data-resolution", width,
                                   height, AtlasLayout::MAX_SPRITE_SIZE));
}

// Shifts the recording so that its texel (`left`, `top`) lands on the bitmap's corner. What lies
// outside the bitmap is lost.
Bitmap Replay(cairo_surface_t* recording, double left, double top, double width, double height) {
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    const CairoContext canvas = bitmap.Canvas();
    cairo_set_source_surface(canvas.get(), recording, -left, -top);
    cairo_paint(canvas.get());
    return bitmap;
}

// Size and position are rounded to whole texels, but the area returned is the exact frame. At
// resolution 2, a frame 10.3 units wide gets 21 texels, which still stand for 10.3 units. A tiny
// frame gets at least one texel.
Cut CutAtFrame(cairo_surface_t* recording, const Piece& piece, const SvgRect& viewBox) {
    const SvgRect& frame = *piece.frame;
    const auto texels = [&](double units) { return std::round(units * piece.resolution); };
    const double width = std::max(1.0, texels(frame.width));
    const double height = std::max(1.0, texels(frame.height));
    // Comes before the replay, so an oversized frame is refused before its bitmap is allocated.
    CheckSize(width, height, piece);
    return {Replay(recording, texels(frame.x - viewBox.x), texels(frame.y - viewBox.y), width, height), frame};
}

/// Empty if the piece draws nothing.
Cut CutAtInk(cairo_surface_t* recording, const Piece& piece, const SvgRect& viewBox) {
    // Cairo's extents are whole texels, and generous: a filter or a mask counts as covering everything.
    SvgRect extents;
    cairo_recording_surface_ink_extents(recording, &extents.x, &extents.y, &extents.width, &extents.height);
    const Bitmap rough = Replay(recording, extents.x, extents.y, extents.width, extents.height);
    const TexelRect ink = rough.InkBounds();
    // Tests the ink and not the rough extents, which may be far larger than the sprite.
    CheckSize(ink.width, ink.height, piece);
    const auto units = [&](double texels) { return texels / piece.resolution; };
    // The ink is counted from the corner of the rough bitmap, so the offset of that is added back.
    // At resolution 2, extents at 10 and ink at 3 put the left edge 6.5 units into the view box.
    return {rough.Crop(ink),
            {viewBox.x + units(extents.x + ink.x), viewBox.y + units(extents.y + ink.y), units(ink.width),
             units(ink.height)}};
}

CutSprite CutPiece(const Drawing& drawing, const SvgRenderer& renderer, const Piece& piece, std::string name) {
    const CairoSurface recording = renderer.Record(piece);
    auto [bitmap, area] = (piece.frame ? CutAtFrame : CutAtInk)(recording.get(), piece, drawing.ViewBox());
    const auto [originX, originY] = drawing.Origin();
    // Flips y to point up, so the second bound is the bottom edge. With the origin at y 100, an
    // area from y 20 to y 50 has its bottom at 50.
    return {.name = std::move(name),
            .bounds = {area.x - originX, originY - (area.y + area.height), area.width, area.height},
            .border = piece.border,
            .placement = piece.placement,
            .bitmap = std::move(bitmap)};
}

// For plain cuts only: a variant may hide a piece, and AddVariantCuts deals with that.
void CheckPlainCut(const CutSprite& sprite, const Piece& piece) {
    if (sprite.bitmap.Width() == 0) {
        throw ContentError(
            piece.location,
            fmt::format("{} draws nothing inside the viewBox; a blank sprite needs a data-frame", sprite.name));
    }
    const auto [left, top, right, bottom] = sprite.border;
    if (left + right > sprite.bounds[2] || top + bottom > sprite.bounds[3]) {
        throw ContentError(piece.location, fmt::format("the data-border of {} is larger than the sprite", sprite.name));
    }
}

void AddVariantCuts(const Drawing& drawing, const std::string& variant, std::vector<CutSprite>& sprites) {
    const SvgRenderer renderer(drawing, variant);
    for (std::size_t index = 0; index < drawing.Pieces().size(); ++index) {
        // Refers into the vector that the loop appends to. The push may move the elements, so
        // `plain` must not be used after it.
        const CutSprite& plain = sprites[index];
        CutSprite sprite =
            CutPiece(drawing, renderer, drawing.Pieces()[index], fmt::format("{}@{}", plain.name, variant));
        if (sprite.bitmap == plain.bitmap && sprite.bounds == plain.bounds) continue;
        if (sprite.bitmap.Width() == 0) {  // The variant hides it.
            // A bitmap without texels would make ShotPainter divide by zero, so one texel is
            // stretched over the plain bounds.
            sprite.bitmap = Bitmap(1, 1);
            sprite.bounds = plain.bounds;
        }
        sprites.push_back(std::move(sprite));
    }
}

}  // namespace

CutDrawing CutSprites(const Drawing& drawing, const std::string& name) {
    CutDrawing cut{.name = name, .origin = drawing.Origin()};
    const SvgRenderer renderer(drawing, "");
    for (const Piece& piece : drawing.Pieces()) {
        cut.sprites.push_back(CutPiece(drawing, renderer, piece, piece.id.empty() ? name : name + '/' + piece.id));
        CheckPlainCut(cut.sprites.back(), piece);
    }
    // The set is sorted, so the order of the sprites is the same on each run.
    for (const std::string& variant : drawing.Variants()) AddVariantCuts(drawing, variant, cut.sprites);
    return cut;
}

}  // namespace Cook
