#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/ShapedText.h"

namespace Engine {

class Font;
class Sprite;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box.
struct TextFormat {
    float size = 32;          ///< Units to the em.
    float minSize = 0;        ///< Above 0, the text shrinks to fit its box, down to this size.
    float lineSpacing = 1;    ///< Times the font's line height.
    float letterSpacing = 0;  ///< Ems.
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    bool truncate = false;  ///< Drops the lines that do not fit the box, which would otherwise spill out of it.
};

struct TextLine {
    /// In shown characters, with the blanks or the line feed that end the line.
    int first = 0, count = 0;
    /// In characters of the source, tags included. The lines' pieces, put together, are the source.
    int sourceFirst = 0, sourceCount = 0;
    Rect bounds;  ///< Without the blanks at the end.
    float baseline = 0;
};

/// Where one character stands.
struct CharacterPlace {
    float left = 0, width = 0, baseline = 0;
};

/// A text broken into lines and placed in a box. It needs no graphics device. An index counts shown characters, which
/// are those of the source without its tags, unless its name says otherwise.
class TextLayout {
public:
    /// Shapes the text, unless only its colours or sizes have changed. `icons` has a sprite, or none, for each icon
    /// name.
    void SetContent(RichText text, const Font& font, std::vector<const Sprite*> icons = {});
    /// A box without width or height sets no limit that way.
    void Arrange(const TextFormat& format, const Rect& box);
    /// The room that the whole text takes, unshrunk, in a box of that width.
    Vec2 Measure(const TextFormat& format, float width = 0) const;

    /// Once arranged there is always a line, and one more after a final line feed.
    std::span<const TextLine> Lines() const { return lines; }
    /// The size that the text was set in, after shrinking.
    float Size() const { return size; }
    /// Whether any line lies beyond the box, truncated or not.
    bool IsOverflowing() const { return isOverflowing; }
    /// The first character of the first line that lies below the box, or -1. The first line always counts as inside.
    int FirstOverflowIndex() const { return firstOverflowIndex; }

    /// For a caret before character `index`, from 0 to the character count.
    int LineOf(int index) const;
    /// The caret as a rectangle without width.
    Rect CaretAt(int index) const;
    /// The caret index nearest to a point.
    int IndexAt(Vec2 point) const;

    const RichText& Content() const { return text; }
    int CharacterCount() const { return static_cast<int>(text.characters.size()); }
    /// For each character that was not truncated.
    std::span<const CharacterPlace> Places() const { return places; }
    std::span<const ShapedGlyph> GlyphsOf(int index) const { return shaped.GlyphsOf(index); }
    /// The sprite that the character stands for, if any.
    const Sprite* IconOf(int index) const;
    /// The character's icon, in ems from the left end of its baseline.
    Rect IconBounds(int index) const;

private:
    /// Lines hanging from the origin.
    struct Block {
        std::vector<TextLine> lines;
        Vec2 extent;
        bool splitsWord = false;
    };

    Block BreakLines(const TextFormat& format, float width) const;
    int EndOfLine(int first, const TextFormat& format, float width) const;
    TextLine MakeLine(int first, int end, float top, const TextFormat& format) const;
    float AdvanceOf(int index, const TextFormat& format) const;
    int EndOfInk(int first, int end) const;

    float FittingSize(TextFormat format, Vec2 room) const;
    void FindOverflow(const TextFormat& format, Vec2 room);
    void Align(const TextFormat& format, const Rect& box);
    void PlaceCharacters(const TextLine& line, const TextFormat& format);

    RichText text;
    const Font* font = nullptr;
    std::vector<const Sprite*> icons;
    ShapedText shaped;

    std::vector<TextLine> lines;
    std::vector<CharacterPlace> places;
    float size = 0;
    bool isOverflowing = false;
    int firstOverflowIndex = -1;
};

}  // namespace Engine
