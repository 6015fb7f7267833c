/*
 * Loads the sprites of each layer once, then paints any frame of the shot from scratch: black, the
 * layers in order at their poses, and black again over the top during a fade. `spritesByLayer`
 * runs parallel to the shot's layers.
 */
#include "content/cook/video/ShotPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "content/cook/Workspace.h"
#include "content/cook/art/ArtStep.h"

namespace Cook {

namespace {

constexpr double DESIGN_WIDTH = 1920;

// With no pieces listed, takes all sprites but the variants, whose names contain `@`. Otherwise
// takes those listed, in that order, which is also the order of painting; a variant can be listed
// as `piece@variant`.
std::vector<CutSprite> LoadSprites(const SpriteLayer& layer, const Workspace& workspace) {
    auto all = CutDrawing::Load(workspace.NeededIntermediate(ArtStep::CutFile(layer.drawing))).sprites;
    if (layer.pieces.empty()) {
        std::erase_if(all, [](const CutSprite& sprite) { return sprite.name.find('@') != std::string::npos; });
        return all;
    }
    std::vector<CutSprite> chosen;
    for (const std::string& piece : layer.pieces) {
        const std::string name = fmt::format("{}/{}", layer.drawing, piece);
        const auto sprite = std::ranges::find(all, name, &CutSprite::name);
        if (sprite == all.end()) throw Engine::ContentError(layer.location, fmt::format("unknown sprite '{}'", name));
        chosen.push_back(*sprite);
    }
    return chosen;
}

/// The canvas is in design pixels from the centre, but y down.
void PaintSprite(cairo_t* canvas, CutSprite& sprite, const Pose& pose) {
    const auto [left, bottom, width, height] = sprite.bounds;
    cairo_save(canvas);
    // Cairo applies the latest transform first. Texels are scaled to design units and placed
    // relative to the drawing's origin, then scaled and turned about that origin, and last moved
    // to the pose.
    cairo_translate(canvas, pose.x, -pose.y);
    cairo_rotate(canvas, -pose.rotation * std::numbers::pi / 180);
    cairo_scale(canvas, pose.scale, pose.scale);
    // Bounds have y up, so the top edge is bottom plus height: 50 and 30 give -80 on the canvas.
    cairo_translate(canvas, left, -(bottom + height));
    cairo_scale(canvas, width / sprite.bitmap.Width(), height / sprite.bitmap.Height());
    cairo_set_source_surface(canvas, sprite.bitmap.Surface().get(), 0, 0);
    // The filter belongs to the source pattern, so it must be set after the source.
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(canvas, pose.alpha);
    cairo_restore(canvas);
}

void PaintBlack(cairo_t* canvas, double alpha) {
    cairo_set_source_rgba(canvas, 0, 0, 0, alpha);
    cairo_paint(canvas);
}

}  // namespace

ShotPainter::ShotPainter(Shot shot, const Workspace& workspace) : shot(std::move(shot)) {
    // `this->` is needed: the plain name means the parameter, which has been moved from.
    for (const SpriteLayer& layer : this->shot.layers) spritesByLayer.push_back(LoadSprites(layer, workspace));
}

void ShotPainter::Paint(double seconds, Bitmap& frame) {
    const CairoContext canvas = frame.Canvas();
    PaintBlack(canvas.get(), 1);
    cairo_translate(canvas.get(), frame.Width() / 2.0, frame.Height() / 2.0);
    // Both axes scale by the width, so nothing is distorted: a frame 1280 wide scales by 2/3.
    cairo_scale(canvas.get(), frame.Width() / DESIGN_WIDTH, frame.Width() / DESIGN_WIDTH);
    for (std::size_t layer = 0; layer < shot.layers.size(); ++layer) {
        const Pose pose = shot.layers[layer].PoseAt(seconds);
        for (CutSprite& sprite : spritesByLayer[layer]) PaintSprite(canvas.get(), sprite, pose);
    }
    // Time to the nearer end of the shot. With a fade of 0.5 seconds, 0.1 seconds from an end is
    // 80% black. With a fade of 0, times within the shot never reach the division.
    const double secondsFromCut = std::min(seconds, shot.seconds - seconds);
    if (secondsFromCut < shot.fade) PaintBlack(canvas.get(), 1 - secondsFromCut / shot.fade);
}

}  // namespace Cook
