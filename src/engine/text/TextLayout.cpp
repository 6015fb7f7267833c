/*
 * Breaks shaped text into lines, fits them to a box and answers where characters and carets are.
 * SetContent has to come first. Arrange then picks the size, breaks lines, cuts what overflows,
 * aligns the rest and places characters, each step relying on the one before; caret queries read
 * the lines and places it leaves. Measure breaks lines in the same way but stores nothing. The y
 * axis points up: lines are stacked downwards from 0 and moved into the box by Align.
 */
#include "engine/text/TextLayout.h"

#include <limits>
#include <numeric>

#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
/// Units. A box made as large as its text must still hold it after rounding.
constexpr float SLACK = 0.01f;
/// Units to the em: how close shrinking comes to the largest size that fits.
constexpr float SIZE_PRECISION = 0.25f;
/// Ems on either side of an icon.
constexpr float ICON_MARGIN = 0.06f;

bool IsBlank(char32_t code) {
    return code <= U' ';
}

// Compares just what the choice of glyphs depends on, so a new colour or scale reuses the shaped
// text.
bool ShapesAlike(const RichCharacter& left, const RichCharacter& right) {
    return left.code == right.code && left.style == right.style;
}

// A box side of zero or less means no limit, not that nothing fits.
float LimitOf(float length) {
    return length > 0 ? length : UNBOUNDED;
}

bool Fits(Vec2 extent, Vec2 room) {
    return extent.x <= room.x + SLACK && extent.y <= room.y + SLACK;
}

/// How much of the spare room goes before the text: none, half or all.
template <class Alignment>
float ShareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::SetContent(RichText newText, const Font& newFont, std::vector<const Sprite*> newIcons) {
    // Compares with the old characters, so it has to run before the move below. The font and the
    // icons are kept as pointers and must outlive their use here.
    if (font != &newFont || !std::ranges::equal(text.characters, newText.characters, ShapesAlike)) {
        shaped = ShapedText::Shape(newText.characters, newFont);
    }
    text = std::move(newText);
    font = &newFont;
    icons = std::move(newIcons);
}

void TextLayout::Arrange(const TextFormat& format, const Rect& box) {
    const Vec2 room(LimitOf(box.Size().x), LimitOf(box.Size().y));
    TextFormat fitted = format;
    size = fitted.size = FittingSize(format, room);
    lines = BreakLines(fitted, room.x).lines;
    FindOverflow(fitted, room);
    Align(fitted, box);

    // Truncation has already happened, so there are places only for characters on the remaining
    // lines.
    places.resize(lines.back().first + lines.back().count);
    for (const TextLine& line : lines) PlaceCharacters(line, fitted);
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) const {
    return BreakLines(format, LimitOf(width)).extent;
}

TextLayout::Block TextLayout::BreakLines(const TextFormat& format, float width) const {
    Block block;
    for (int first = 0;;) {
        const int end = EndOfLine(first, format, format.wrap ? width : UNBOUNDED);
        const TextLine& line = block.lines.emplace_back(MakeLine(first, end, -block.extent.y, format));
        block.extent = {std::max(block.extent.x, line.bounds.max.x), -line.bounds.min.y};

        const LineBreak ending = end > first ? shaped.characters[end - 1].breakAfter : LineBreak::Forbidden;
        // A newline at the very end goes round once more and adds an empty line. An empty text
        // also yields one line, so callers may use back() freely.
        if (end == CharacterCount() && ending != LineBreak::Required) break;
        // A line that ends where no break is allowed has cut a word, which FittingSize takes as
        // not fitting.
        block.splitsWord |= ending == LineBreak::Forbidden;
        first = end;
    }
    // The last line also covers any tags after the final character.
    block.lines.back().sourceCount = text.sourceEnd - block.lines.back().sourceFirst;
    return block;
}

int TextLayout::EndOfLine(int first, const TextFormat& format, float width) const {
    // The pen includes the spacing after the last letter, which is not visible, so the limit grows
    // by one spacing.
    const float limit = width + format.letterSpacing * format.size + SLACK;
    float pen = 0;
    int lastChance = first;
    for (int index = first; index < CharacterCount(); ++index) {
        const ShapedCharacter& character = shaped.characters[index];
        pen += AdvanceOf(index, format);
        // Blanks hang beyond the edge, and an accent stays with its letter.
        const bool canMoveDown = index > first && character.glyphCount > 0 && !IsBlank(text.characters[index].code);
        // Goes back to the last allowed break, or cuts the word here if there is none. With
        // letters 3 wide and a width of 10, the pen reaches 12 at the fourth, so three stay.
        // Requiring `index > first` gives every line at least one character, without which
        // BreakLines would never advance.
        if (pen > limit && canMoveDown) return lastChance > first ? lastChance : index;
        if (character.breakAfter == LineBreak::Required) return index + 1;
        if (character.breakAfter == LineBreak::Allowed) lastChance = index + 1;
    }
    return CharacterCount();
}

TextLine TextLayout::MakeLine(int first, int end, float top, const TextFormat& format) const {
    const int inkEnd = EndOfInk(first, end);
    // Cancels the spacing that AdvanceOf adds after the last letter: three letters spaced by 2
    // gain -2 + 6 = 4, which is two gaps. Trailing blanks are left out, so they do not push
    // centred or right-aligned lines aside.
    float width = inkEnd > first ? -format.letterSpacing * format.size : 0;
    for (int index = first; index < inkEnd; ++index) width += AdvanceOf(index, format);

    // An empty line is as high as unscaled text. Others start from 0, so a line that is wholly at
    // 50% becomes half as high.
    float scale = first == end ? 1 : 0;
    for (int index = first; index < end; ++index) scale = std::max(scale, text.characters[index].scale);
    const float em = format.size * scale;
    const float height = font->LineHeight() * format.lineSpacing * em;

    const auto sourceBefore = [this](int index) {
        // Tags in front of a character count with that character, so tags between two lines belong
        // to the later line.
        return index > 0 ? text.characters[index - 1].sourceEnd : text.sourceBegin;
    };
    return {.first = first,
            .count = end - first,
            .sourceFirst = sourceBefore(first),
            .sourceCount = sourceBefore(end) - sourceBefore(first),
            .bounds = {{0, top - height}, {width, top}},
            // Capitals stand in the middle of the line, so a centred label looks centred in every font.
            .baseline = top - (height + font->CapHeight() * em) / 2};
}

float TextLayout::AdvanceOf(int index, const TextFormat& format) const {
    const ShapedCharacter& character = shaped.characters[index];
    // An accent adds no width and no letter spacing of its own.
    if (character.glyphCount == 0) return 0;
    // The icon's right edge already includes the left margin, so only the right one is added.
    // Without a sprite the character keeps the width of the blank it was shaped as.
    const float ems = IconOf(index) ? IconBounds(index).max.x + ICON_MARGIN : character.advance;
    // Letter spacing follows the text's size but not the character's own scale.
    return (ems * text.characters[index].scale + format.letterSpacing) * format.size;
}

int TextLayout::EndOfInk(int first, int end) const {
    while (end > first && IsBlank(text.characters[end - 1].code)) --end;
    return end;
}

float TextLayout::FittingSize(TextFormat format, Vec2 room) const {
    const auto fitsAt = [&](float trial) {
        format.size = trial;
        const Block block = BreakLines(format, room.x);
        return !block.splitsWord && Fits(block.extent, room);
    };
    float small = format.minSize;
    float large = format.size;
    // Returns the full size if it fits, or if there is no smaller positive minimum to shrink to.
    if (small <= 0 || small >= large || fitsAt(large)) return large;
    // From here on `large` is known not to fit. Between 20 and 32 the gap of 12 is halved six
    // times, to 0.1875.
    while (large - small > SIZE_PRECISION) {
        const float middle = (small + large) / 2;
        (fitsAt(middle) ? small : large) = middle;
    }
    // The largest size found to fit, or the minimum, which was never tried and may still overflow.
    return small;
}

void TextLayout::FindOverflow(const TextFormat& format, Vec2 room) {
    const auto isOutside = [room](const TextLine& line) {
        // An empty line has nothing to show, so a newline at the end does not count as overflow.
        return line.count > 0 && !Fits({line.bounds.max.x, -line.bounds.min.y}, room);
    };
    const auto isBelow = [room](const TextLine& line) { return line.count > 0 && -line.bounds.min.y > room.y + SLACK; };

    isOverflowing = std::ranges::any_of(lines, isOutside);
    // The search starts at the second line, so truncation leaves at least the first one, however
    // low the box is.
    const auto firstBelow = std::find_if(lines.begin() + 1, lines.end(), isBelow);
    firstOverflowIndex = firstBelow == lines.end() ? -1 : firstBelow->first;
    if (format.truncate) lines.erase(firstBelow, lines.end());
}

void TextLayout::Align(const TextFormat& format, const Rect& box) {
    // The last line's bottom is minus the height of the text: a box of 100 and a text of 60 leave
    // 40, of which centring puts 20 above. If the text is higher than the box, the spare height is
    // negative and the text sticks out by the same shares.
    const float spareHeight = box.Size().y + lines.back().bounds.min.y;
    const float top = box.max.y - spareHeight * ShareOf(format.verticalAlign);
    for (TextLine& line : lines) {
        const Vec2 shift(box.min.x + (box.Size().x - line.bounds.max.x) * ShareOf(format.align), top);
        line.bounds = {line.bounds.min + shift, line.bounds.max + shift};
        line.baseline += top;
    }
}

void TextLayout::PlaceCharacters(const TextLine& line, const TextFormat& format) {
    const int inkEnd = EndOfInk(line.first, line.first + line.count);
    std::vector<int> leftToRight(line.count);
    std::iota(leftToRight.begin(), leftToRight.end(), line.first);
    // Glyphs are stored from left to right, so ordering by first glyph gives the visual order, and
    // stability keeps an accent behind its letter. Trailing blanks stay out of the sort and hang
    // past the right end; a newline has no glyph, and its index of 0 would bring it to the front.
    std::stable_sort(leftToRight.begin(), leftToRight.begin() + (inkEnd - line.first), [this](int left, int right) {
        return shaped.characters[left].firstGlyph < shaped.characters[right].firstGlyph;
    });

    float pen = line.bounds.min.x;
    for (const int index : leftToRight) {
        places[index] = {.left = pen, .width = AdvanceOf(index, format), .baseline = line.baseline};
        pen += places[index].width;
    }
}

int TextLayout::LineOf(int index) const {
    // Finds the first line that starts after the index and steps back one: with starts 0, 10 and
    // 20, index 10 is on the second line. A negative index gives the first line, and one past the
    // end the last.
    const auto after = std::ranges::upper_bound(lines, std::max(index, 0), {}, &TextLine::first);
    return static_cast<int>(after - lines.begin()) - 1;
}

Rect TextLayout::CaretAt(int index) const {
    const TextLine& line = lines.at(LineOf(index));
    float x = line.bounds.min.x;
    if (line.count > 0) {
        // The index may be one past the last character, in which case the caret stands on the far
        // side of that character.
        const int beside = std::clamp(index, line.first, line.first + line.count - 1);
        // Before a left-to-right character is its left edge and after it its right edge; for
        // right-to-left the two swap.
        const bool isOnItsRight = (index > beside) != shaped.characters[beside].isRightToLeft;
        x = places[beside].left + (isOnItsRight ? places[beside].width : 0);
    }
    return {{x, line.bounds.min.y}, {x, line.bounds.max.y}};
}

int TextLayout::IndexAt(Vec2 point) const {
    // Leaving the last line out of the search makes it the answer for points below the text.
    // Points above fall on the first line.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [point](const TextLine& candidate) { return point.y >= candidate.bounds.min.y; });
    // The index after a line's last character belongs to the next line.
    const int last = line->first + line->count - (line + 1 == lines.end() ? 0 : 1);
    const auto distanceTo = [&](int index) { return std::abs(CaretAt(index).min.x - point.x); };

    int nearest = line->first;
    for (int index = nearest + 1; index <= last; ++index) {
        // On a tie the later index wins, so the caret goes behind an accent and not between it and
        // its letter.
        if (distanceTo(index) <= distanceTo(nearest)) nearest = index;
    }
    return nearest;
}

const Sprite* TextLayout::IconOf(int index) const {
    const int icon = text.characters[index].icon;
    return icon >= 0 && icon < std::ssize(icons) ? icons[icon] : nullptr;
}

Rect TextLayout::IconBounds(int index) const {
    // Only for characters whose IconOf is not null.
    const Vec2 picture = IconOf(index)->Size();
    // An icon is one em high and centred on the capitals: with a capital height of 0.7 it reaches
    // from -0.15 to 0.85. Its width follows the sprite's proportions, and a sprite without height
    // gets none, which avoids dividing by zero.
    const Vec2 corner(ICON_MARGIN, (font->CapHeight() - 1) / 2);
    return {corner, corner + Vec2(picture.y > 0 ? picture.x / picture.y : 0, 1)};
}

}  // namespace Engine
