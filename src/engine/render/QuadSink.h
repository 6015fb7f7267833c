#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

class Sprite;
class Texture;

/// Four corners in a graphic's local space, going round from the bottom left: bottom left, bottom right, top right,
/// top left. Repeat the last corner for a triangle.
struct Quad {
    const Texture* texture = nullptr;  ///< None draws the plain colour.
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> texels;  ///< For each corner, in texels from the texture's top left.
    Color color;
    bool opaque = false;  ///< A promise that every texel is opaque, which saves blending.
    /// Texels that are known to be wholly opaque, in the units of `texels`: what the quad draws from them hides what
    /// was drawn under it.
    Rect solid;

    /// `source.min` is the top left texel, which goes to the top left of `area`.
    static Quad Upright(const Texture* texture, const Rect& area, const Rect& source, Color color = WHITE);
};

/// Takes a graphic's quads, back to front. The receiver applies the graphic's transform, colour, fill, blend mode,
/// groups and masks.
class QuadSink {
public:
    virtual void Add(const Quad& quad) = 0;
    /// How large a local unit comes out, for a graphic that chooses its own resolution.
    virtual float PixelsPerUnit() const { return 1; }

    /// Stretches a sprite over `area`.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color = WHITE);
    /// Draws a sprite at its place in its drawing, with the drawing mapped to local space by `placement`.
    void AddSprite(const Sprite& sprite, const Affine& placement, Color color = WHITE);

protected:
    ~QuadSink() = default;
};

}  // namespace Engine
