/*
 * Turns characters into positioned glyphs and marks where lines may break. Breaks are found over
 * the whole text at once, then each stretch between newlines is shaped by itself, with its glyphs
 * appended to one shared list. Glyphs find their way back to characters through cluster numbers,
 * which are indexes into the paragraph. All lengths are in ems, so the result can be reused at any
 * font size.
 */
#include "engine/text/ShapedText.h"

#include <linebreak.h>
#include <raqm.h>

#include <memory>
#include <stdexcept>

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

/// Control characters and icons have no glyph to show, so they are shaped as blanks.
char32_t DrawnAs(char32_t code) {
    return code < U' ' || code == RichCharacter::ICON ? U' ' : code;
}

void FindBreaks(std::span<const RichCharacter> text, std::span<ShapedCharacter> characters) {
    std::vector<utf32_t> codes;
    // An icon breaks like a letter, so it stays with the number or the full stop that touches it.
    for (const RichCharacter& character : text) codes.push_back(character.icon < 0 ? character.code : U'x');
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    for (size_t i = 0; i < text.size(); ++i) {
        // Whatever is not marked here or below keeps the default, Forbidden. Only a newline
        // becomes Required, whatever else the library reports as a forced break.
        if (breaks[i] == LINEBREAK_ALLOWBREAK) characters[i].breakAfter = LineBreak::Allowed;
        if (text[i].code == U'\n') characters[i].breakAfter = LineBreak::Required;
    }
}

/// One paragraph, shaped.
class ParagraphShaper {
public:
    ParagraphShaper(std::span<const RichCharacter> text, const Font& font) {
        std::vector<std::uint32_t> codes;
        for (const RichCharacter& character : text) {
            codes.push_back(DrawnAs(character.code));
            // The face is chosen for the code that is drawn, so an icon or a tab asks for a blank
            // and not for its own code.
            faces.push_back(&font.FaceFor(codes.back(), character.style));
        }
        raqm_set_text(shaper.get(), codes.data(), codes.size());
        // One range per character, since neighbours may differ in style or come from different
        // faces.
        for (size_t i = 0; i < faces.size(); ++i) raqm_set_freetype_face_range(shaper.get(), faces[i]->Handle(), i, 1);
        raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
        // Letters are revealed, coloured and spaced one by one. The ligatures that a script requires stay on.
        raqm_add_font_feature(shaper.get(), "-liga", -1);
        if (!raqm_layout(shaper.get())) throw std::runtime_error("cannot shape a text");
    }

    /// Fills in the paragraph's `characters` and adds their glyphs to `glyphs`.
    void WriteTo(std::span<ShapedCharacter> characters, std::vector<ShapedGlyph>& glyphs) const {
        size_t count = 0;
        const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
        for (size_t i = 0; i < count; ++i) {
            const raqm_glyph_t& glyph = shaped[i];
            // The text was set as UTF-32, so a cluster counts characters and indexes `faces`
            // directly.
            const FontFace* face = faces[glyph.cluster];
            ShapedCharacter& character = characters[glyph.cluster];
            if (character.glyphCount++ == 0) character.firstGlyph = static_cast<int>(glyphs.size());

            const Vec2 offset = Vec2(glyph.x_offset, glyph.y_offset) * face->EmsPerUnit();
            // The advance gathered so far moves a character's second glyph past its first, which
            // keeps offsets relative to the character's left end.
            glyphs.push_back({face, glyph.index, offset + Vec2(character.advance, 0)});
            character.advance += static_cast<float>(glyph.x_advance) * face->EmsPerUnit();
            // Glyphs arrive from left to right, so clusters that fall, such as 2, 1, 0, mean
            // right-to-left text. One neighbour is enough to tell, and a character without such a
            // neighbour counts as left-to-right.
            character.isRightToLeft |= (i > 0 && shaped[i - 1].cluster == glyph.cluster + 1) ||
                                       (i + 1 < count && shaped[i + 1].cluster + 1 == glyph.cluster);
        }
        for (size_t i = 1; i < characters.size(); ++i) {
            // Lets a character without glyphs sort next to the one before it when the layout
            // orders a line by `firstGlyph`.
            if (characters[i].glyphCount == 0) characters[i].firstGlyph = characters[i - 1].firstGlyph;
        }
    }

private:
    std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper{raqm_create(), raqm_destroy};
    std::vector<const FontFace*> faces;  // For each character.
};

}  // namespace

ShapedText ShapedText::Shape(std::span<const RichCharacter> text, const Font& font) {
    ShapedText shaped;
    if (text.empty()) return shaped;
    shaped.characters.resize(text.size());
    FindBreaks(text, shaped.characters);

    // Stepping over the newline leaves it without glyphs or advance. In `a\n\nb` the paragraphs
    // are 0 to 1, an empty one at 2 that is skipped, and 3 to 4.
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
        for (end = begin; end < text.size() && text[end].code != U'\n';) ++end;
        if (end == begin) continue;
        const ParagraphShaper paragraph(text.subspan(begin, end - begin), font);
        paragraph.WriteTo(std::span(shaped.characters).subspan(begin, end - begin), shaped.glyphs);
    }
    return shaped;
}

std::span<const ShapedGlyph> ShapedText::GlyphsOf(int character) const {
    return std::span(glyphs).subspan(characters[character].firstGlyph, characters[character].glyphCount);
}

}  // namespace Engine
