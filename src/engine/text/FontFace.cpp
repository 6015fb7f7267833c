/*
 * Opens a font file with FreeType and turns its glyphs into coverage images. The face is set to
 * one large size for good, so measures convert to ems by a constant factor, and `Rasterize`
 * shrinks the loaded outline to the resolution asked for.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

/// The face stays at this one size, in the library's 64ths of a pixel; glyphs are scaled as outlines.
constexpr int UNITS_PER_EM = 1024 * 64;
constexpr float FIXED_POINT_ONE = 0x10000;

bool LoadOutline(FT_Face face, unsigned glyph) {
    return FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == FT_Err_Ok;
}

}  // namespace

FontFace::FontFace(const std::filesystem::path& file) {
    FT_Library newLibrary = nullptr;
    FT_Face newFace = nullptr;
    if (FT_Init_FreeType(&newLibrary) == FT_Err_Ok) FT_New_Face(newLibrary, file.c_str(), 0, &newFace);
    // Both are owned before the check below, so a throw still releases them. `library` is declared
    // before `face`, so the face is closed first.
    library.reset(newLibrary);
    face.reset(newFace);
    if (!face || !FT_IS_SCALABLE(face) || FT_Set_Char_Size(face.get(), 0, UNITS_PER_EM, 0, 0) != FT_Err_Ok) {
        throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
    }
    // The taller of two flat-topped letters, since a segment display has no full-height H.
    const auto heightOf = [this](char32_t character) {
        const bool isLoaded = LoadOutline(face.get(), FT_Get_Char_Index(face.get(), character));
        return isLoaded ? static_cast<float>(face->glyph->metrics.horiBearingY) * EmsPerUnit() : 0;
    };
    capHeight = std::max(heightOf(U'H'), heightOf(U'E'));
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(face.get(), character) != 0;
}

bool FontFace::IsItalic() const {
    return face->style_flags & FT_STYLE_FLAG_ITALIC;
}

float FontFace::EmsPerUnit() const {
    return 1.0f / UNITS_PER_EM;
}

GlyphImage FontFace::Rasterize(unsigned glyph, float texelsPerEm) const {
    if (!LoadOutline(face.get(), glyph)) return {};
    const FT_GlyphSlot slot = face->glyph;
    // A 16.16 fixed-point factor: 32 texels per em gives 32 * 64 = 2048, or 1/32, which takes the
    // em from 1024 pixels to 32.
    const FT_Fixed scale = std::lround(texelsPerEm * 64 * EmsPerUnit() * FIXED_POINT_ONE);
    const FT_Matrix toTexels{scale, 0, 0, scale};
    // This changes the outline in the face's shared slot, which is why each call loads the glyph
    // afresh.
    FT_Outline_Transform(&slot->outline, &toTexels);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != FT_Err_Ok || !slot->bitmap.buffer) return {};

    GlyphImage image{.size = Int2(slot->bitmap.width, slot->bitmap.rows),
                     .topLeft = {slot->bitmap_left, slot->bitmap_top}};
    for (int y = 0; y < image.size.y; ++y) {
        // Rows lie `pitch` bytes apart, which may differ from the width; copying them singly packs
        // `coverage` to `size.x` per row.
        const std::uint8_t* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.size.x);
    }
    return image;
}

void FontFace::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

}  // namespace Engine
