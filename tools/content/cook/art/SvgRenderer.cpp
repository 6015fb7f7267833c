/*
 * Parses one variant of a drawing with librsvg, then records its pieces as Cairo operations, each
 * at its own resolution. Parse errors are reported at the drawing's location and render errors at
 * the piece's.
 */
#include "content/cook/art/SvgRenderer.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace Cook {

namespace {

/// In texels. The most that Cairo can address.
constexpr double MAX_CANVAS_SIZE = 32767;

// Takes ownership of `error`, which is freed as the exception leaves, after its message has been
// copied.
[[noreturn]] void Fail(const Engine::SourceLocation& where, GError* error) {
    const std::unique_ptr<GError, void (*)(GError*)> owner(error, g_error_free);
    throw Engine::ContentError(where, fmt::format("bad SVG: {}", error->message));
}

}  // namespace

SvgRenderer::SvgRenderer(const Drawing& drawing, const std::string& variant) : viewBox(drawing.ViewBox()) {
    const std::string svg = drawing.Svg(variant);
    GError* error = nullptr;
    RsvgHandle* loaded = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!loaded) Fail(drawing.Location(), error);
    handle.reset(loaded, g_object_unref);
}

CairoSurface SvgRenderer::Record(const Piece& piece) const {
    // The size of the whole drawing in texels, even for a single piece: 100 units at resolution 3
    // make 300.
    const RsvgRectangle viewport{0, 0, viewBox.width * piece.resolution, viewBox.height * piece.resolution};
    if (std::max(viewport.width, viewport.height) > MAX_CANVAS_SIZE) {
        throw Engine::ContentError(piece.location, "the viewBox is too large for this data-resolution");
    }
    // Rounded up to keep a partly covered last texel: a width of 100.5 records 101.
    const cairo_rectangle_t extents{0, 0, std::ceil(viewport.width), std::ceil(viewport.height)};
    CairoSurface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents), cairo_surface_destroy);
    const CairoContext canvas(cairo_create(recording.get()), cairo_destroy);

    // Librsvg wants an element's id with a leading `#`, and null for the whole drawing.
    const std::string layer = "#" + piece.id;
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(handle.get(), canvas.get(), piece.id.empty() ? nullptr : layer.c_str(), &viewport,
                                  &error)) {
        Fail(piece.location, error);
    }
    return recording;
}

}  // namespace Cook
