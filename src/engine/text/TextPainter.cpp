/*
 * Turns the characters of an arranged layout into quads: the layout gives each one its place and
 * size, the atlas gives the image of each glyph, and an affine placement joins the two. Shadow and
 * text share one glyph routine and differ in colour, offset and softness. Quads reach the sink in
 * the order of the calls, so the shadow has to be painted before the text. The painter keeps
 * references to the layout and the sink, and both must outlive it.
 */
#include "engine/text/TextPainter.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/QuadSink.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

/// How far an upright face leans when it stands in for an italic one.
constexpr float SLANT = 0.2f;
// Ems.
constexpr float STRIKE_BOTTOM = 0.24f;
constexpr float STRIKE_TOP = 0.31f;
constexpr float WIDEST_BLUR = 0.25f;

}  // namespace

void TextShadow::Describe(Type<TextShadow>& type) {
    type.Field("color", &TextShadow::color)
        .Field("offset", &TextShadow::offset)
        .Field("softness", &TextShadow::softness);
}

// Places has no entry for a truncated character, so clamping to its size keeps each index below
// `count` valid there. A `count` below 1 paints nothing.
TextPainter::TextPainter(const TextLayout& layout, int count, QuadSink& sink)
    : layout(layout),
      count(std::min(count, static_cast<int>(layout.Places().size()))),
      sink(sink),
      pixelsPerUnit(sink.PixelsPerUnit()) {}

void TextPainter::PaintShadow(const TextShadow& shadow) {
    for (int index = 0; index < count; ++index) {
        // Only the alpha of a colour tag carries over: a shadow of alpha 0.6 under a letter of
        // alpha 0.5 is drawn at 0.3.
        const float alpha = layout.Content().characters[index].color.value_or(WHITE).a;
        PaintGlyphs(index, shadow.color.WithAlpha(shadow.color.a * alpha), shadow.offset, shadow.softness);
    }
}

void TextPainter::PaintText(Color color) {
    for (int index = 0; index < count; ++index) {
        const RichCharacter& character = layout.Content().characters[index];
        const Color ink = character.color.value_or(color);
        PaintGlyphs(index, ink);
        if (layout.IconOf(index)) PaintIcon(index, ink.a);
    }
    // After all the glyphs: taking turns with them would cost two draw calls a letter.
    for (const TextLine& line : layout.Lines()) PaintStrikes(line, color);
}

void TextPainter::PaintGlyphs(int index, Color color, Vec2 offset, float softness) {
    const float em = EmOf(index);
    // This also guards the division by `em` below.
    if (em <= 0 || color.a <= 0) return;
    // A blurred glyph has no fine detail to keep.
    const int resolution = GlyphAtlas::ResolutionFor(em * pixelsPerUnit / (softness > 0 ? 2 : 1));
    // Softness goes from units to ems, is capped, and then scales with the image: 3 units at an em
    // of 32 are 0.094 ems, which at a resolution of 64 make a blur of 6.
    const int blur = RoundToInt(std::clamp(softness / em, 0.0f, WIDEST_BLUR) * static_cast<float>(resolution));
    const bool isItalic = layout.Content().characters[index].style.italic;

    for (const ShapedGlyph& glyph : layout.GlyphsOf(index)) {
        const AtlasGlyph& image = Service<GlyphAtlas>().Get(*glyph.face, glyph.id, resolution, blur);
        if (!image.texture) continue;
        // A face that is italic already must not lean twice.
        const float slant = isItalic && !glyph.face->IsItalic() ? SLANT : 0;
        // Maps ems to units. The second column shears: a point one em up moves right by 0.2 em,
        // while the baseline stays where it is.
        const Affine placement{{em, 0}, {em * slant, em}, PenOf(index) + offset + glyph.offset * em};

        Quad quad = Quad::Upright(image.texture, image.bounds, image.texels, color);
        for (Vec2& corner : quad.corners) corner = placement.Point(corner);
        sink.Add(quad);
    }
}

void TextPainter::PaintStrikes(const TextLine& line, Color color) {
    // A line can reach past the characters to be shown, so its end is cut at `count`.
    for (int index = line.first; index < std::min(line.first + line.count, count); ++index) {
        const RichCharacter& character = layout.Content().characters[index];
        if (!character.struck) continue;
        const CharacterPlace& place = layout.Places()[index];
        // The line's bounds leave out the blanks at its end, so the bar stops at the last ink. A
        // blank wholly beyond them gets `right` <= `left` and no bar.
        const float right = std::min(place.left + place.width, line.bounds.max.x);
        // Each character has its own bar, sized by its own em: at 32 units it spans 7.68 to 9.92
        // from the baseline.
        const Rect bar{{place.left, place.baseline + STRIKE_BOTTOM * EmOf(index)},
                       {right, place.baseline + STRIKE_TOP * EmOf(index)}};
        if (right > place.left) sink.Add(Quad::Upright(nullptr, bar, {}, character.color.value_or(color)));
    }
}

void TextPainter::PaintIcon(int index, float alpha) {
    const Rect bounds = layout.IconBounds(index);
    const Rect area{PenOf(index) + bounds.min * EmOf(index), PenOf(index) + bounds.max * EmOf(index)};
    // The sprite takes the alpha of the text but not its colour.
    sink.AddSprite(*layout.IconOf(index), area, WHITE.WithAlpha(alpha));
}

float TextPainter::EmOf(int index) const {
    return layout.Size() * layout.Content().characters[index].scale;
}

Vec2 TextPainter::PenOf(int index) const {
    const CharacterPlace& place = layout.Places()[index];
    return {place.left, place.baseline};
}

}  // namespace Engine
