#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class FontFace;
class Texture;
struct GlyphImage;

struct AtlasGlyph {
    const Texture* texture = nullptr;  ///< None for a glyph without ink.
    Rect texels;
    Rect bounds;  ///< Ems from the pen.
};

/// The service that rasterises glyphs when they are first drawn and keeps them on shared texture pages.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();

    /// The resolution at which to keep glyphs that cover `pixelsPerEm` on screen. It is up to twice as fine, which
    /// keeps edges sharp at any angle and fraction of a pixel, and moves in steps, so that a zoom adds only a few
    /// sizes.
    static int ResolutionFor(float pixelsPerEm);

    /// `blur` is how far the edge spreads, in texels.
    const AtlasGlyph& Get(const FontFace& face, unsigned glyph, int texelsPerEm, int blur = 0);

private:
    AtlasGlyph Store(const GlyphImage& image, int texelsPerEm);
    Int2 Reserve(Int2 size);

    std::map<std::tuple<const FontFace*, unsigned, int, int>, AtlasGlyph> glyphs;
    std::vector<std::unique_ptr<Texture>> pages;
    // The last page fills row by row, from the top left.
    Int2 cursor;
    int rowHeight = 0;
};

}  // namespace Engine
