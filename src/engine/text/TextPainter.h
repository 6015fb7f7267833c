#pragma once

#include "engine/core/Math.h"

namespace Engine {

class QuadSink;
class TextLayout;
struct TextLine;
template <class T>
class Type;

/// A blurred copy of the letters, drawn behind them.
struct TextShadow {
    static void Describe(Type<TextShadow>& type);

    Color color = BLACK.WithAlpha(0.6f);
    Vec2 offset{0, -2};
    float softness = 3;  ///< Units that the edge spreads.
};

/// Turns the first `count` characters of a laid-out text into quads.
class TextPainter {
public:
    TextPainter(const TextLayout& layout, int count, QuadSink& sink);

    void PaintShadow(const TextShadow& shadow);
    /// `color` is that of the characters outside any colour tag.
    void PaintText(Color color);

private:
    void PaintGlyphs(int index, Color color, Vec2 offset = {}, float softness = 0);
    void PaintStrikes(const TextLine& line, Color color);
    void PaintIcon(int index, float alpha);

    float EmOf(int index) const;
    Vec2 PenOf(int index) const;

    const TextLayout& layout;
    int count;
    QuadSink& sink;
    float pixelsPerUnit;
};

}  // namespace Engine
