#include "engine/text/GlyphAtlas.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

/// Texels. A text whose glyphs lie on two pages takes a draw call for each change of page, so a page holds all that a
/// season of the game draws.
constexpr Int2 PAGE_SIZE{2048, 4096};
constexpr std::array RESOLUTIONS{16, 22, 30, 40, 54, 72, 96, 128, 176, 240, 320};
/// Texels of opaque white in a page's bottom right corner, with a blank one around them, for the plain quads drawn
/// among glyphs, which can then share their draw call. Glyphs are kept above them.
constexpr int SOLID_SIDE = 4;
constexpr int SOLID_ROOM = SOLID_SIDE + 2;

GlyphImage WithMargin(const GlyphImage& image, int margin) {
    GlyphImage wider{.size = image.size + 2 * margin, .topLeft = image.topLeft + Int2(-margin, margin)};
    wider.coverage.resize(static_cast<size_t>(wider.size.x) * wider.size.y);
    for (int y = 0; y < image.size.y; ++y) {
        std::copy_n(&image.coverage[static_cast<size_t>(y) * image.size.x], image.size.x,
                    &wider.coverage[static_cast<size_t>(y + margin) * wider.size.x + margin]);
    }
    return wider;
}

/// Averages each texel with those up to `reach` strides away, the nearer weighing more. The image's margin is at least
/// as wide, so running off the end of a row meets only blanks.
void Smear(std::vector<std::uint8_t>& coverage, int stride, int reach) {
    const std::vector<std::uint8_t> sharp = coverage;
    const int count = static_cast<int>(sharp.size());
    for (int texel = 0; texel < count; ++texel) {
        int sum = 0;
        for (int step = -reach; step <= reach; ++step) {
            const int other = texel + step * stride;
            if (other >= 0 && other < count) sum += sharp[other] * (reach + 1 - std::abs(step));
        }
        coverage[texel] = static_cast<std::uint8_t>(sum / ((reach + 1) * (reach + 1)));
    }
}

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::ResolutionFor(float pixelsPerEm) {
    int chosen = RESOLUTIONS.front();
    for (const int resolution : RESOLUTIONS) {
        if (static_cast<float>(resolution) <= 2 * pixelsPerEm) chosen = resolution;
    }
    return chosen;
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, unsigned glyph, int texelsPerEm, int blur) {
    const auto [entry, isNew] = glyphs.try_emplace({&face, glyph, texelsPerEm, blur});
    if (!isNew) return entry->second;

    const GlyphImage ink = face.Rasterize(glyph, static_cast<float>(texelsPerEm));
    if (ink.coverage.empty()) return entry->second;
    // One blank texel more, so that filtering fades out and never reaches a neighbour.
    GlyphImage image = WithMargin(ink, blur + 1);
    if (blur > 0) {
        Smear(image.coverage, 1, blur);
        Smear(image.coverage, image.size.x, blur);
    }
    return entry->second = Store(image, texelsPerEm);
}

AtlasGlyph GlyphAtlas::Store(const GlyphImage& image, int texelsPerEm) {
    const Int2 place = Reserve(image.size);
    pages.back()->Update(place, image.size, image.coverage);

    const Vec2 bottomLeft(image.topLeft.x, image.topLeft.y - image.size.y);
    const float emsPerTexel = 1 / static_cast<float>(texelsPerEm);
    return {.texture = pages.back().get(),
            .texels = {Vec2(place), Vec2(place + image.size)},
            .bounds = {bottomLeft * emsPerTexel, (bottomLeft + Vec2(image.size)) * emsPerTexel}};
}

Int2 GlyphAtlas::Reserve(Int2 size) {
    if (cursor.x + size.x > PAGE_SIZE.x) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > PAGE_SIZE.y - SOLID_ROOM) {
        pages.push_back(std::make_unique<Texture>(PAGE_SIZE, TextureFormat::Coverage));
        pages.back()->MakeSolid(PAGE_SIZE - (SOLID_SIDE + 1), Int2(SOLID_SIDE));
        cursor = {};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + Int2(size.x, 0));
}

}  // namespace Engine
