/*
 * Both AddSprite forms have the sprite build an upright quad and hand it to Add, which the
 * receiver implements.
 */
#include "engine/render/QuadSink.h"

#include "engine/render/Sprite.h"

namespace Engine {

Quad Quad::Upright(const Texture* texture, const Rect& area, const Rect& source, Color color) {
    // Corners have y up but texels have y down, so the bottom left corner takes source.min.x with
    // source.max.y.
    return {texture,
            {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}},
            {Vec2{source.min.x, source.max.y}, source.max, {source.max.x, source.min.y}, source.min},
            color};
}

void QuadSink::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    Add(sprite.QuadOver(area, color));
}

void QuadSink::AddSprite(const Sprite& sprite, const Affine& placement, Color color) {
    Quad quad = sprite.QuadOver(sprite.Bounds(), color);
    // Only the corners move; the texels are in the texture's units and stay as they are.
    for (Vec2& corner : quad.corners) corner = placement.Point(corner);
    Add(quad);
}

}  // namespace Engine
