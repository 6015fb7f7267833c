#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

namespace Engine {

class Font;
class FontFace;

struct ShapedGlyph {
    const FontFace* face = nullptr;
    unsigned id = 0;
    Vec2 offset;  ///< Ems from the left end of its character's baseline.
};

enum class LineBreak { Forbidden, Allowed, Required };

struct ShapedCharacter {
    float advance = 0;  ///< Ems.
    /// A character that is drawn as a part of the one before it, such as an accent, has no glyphs of its own.
    int firstGlyph = 0, glyphCount = 0;
    bool isRightToLeft = false;
    LineBreak breakAfter = LineBreak::Forbidden;
};

/// The glyphs of a text and where its lines may break: the costly half of layout, which holds for every size and width.
struct ShapedText {
    /// Each paragraph runs in the direction of its first letter.
    static ShapedText Shape(std::span<const RichCharacter> text, const Font& font);

    std::span<const ShapedGlyph> GlyphsOf(int character) const;

    std::vector<ShapedCharacter> characters;  ///< In reading order.
    std::vector<ShapedGlyph> glyphs;          ///< Each paragraph's from left to right.
};

}  // namespace Engine
