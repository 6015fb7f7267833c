#pragma once

#include "engine/content/Asset.h"
#include "engine/render/QuadSink.h"

namespace Engine {

/// The widths of a nine-slice sprite's edges, which keep their size when it is stretched.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A piece of a drawing, named by its path: "booth/fan/body". Measuring one decodes no picture.
class Sprite : public Asset {
public:
    struct Cut {
        const Texture* texture = nullptr;
        Rect texels;  ///< From the texture's top left.
        Rect bounds;  ///< In drawing units, y up from the drawing's origin.
        SpriteBorder border;
        Vec2 drawingOrigin;
        Rect solid;  ///< Texels known to be opaque, from the texture's top left; they may reach past `texels`.
    };

    static void Describe(Type<Sprite>& type);
    explicit Sprite(const Cut& cut) : cut(cut) {}

    const Texture& GetTexture() const { return *cut.texture; }
    const Rect& Texels() const { return cut.texels; }
    /// Its place in its drawing.
    const Rect& Bounds() const { return cut.bounds; }
    Vec2 Size() const { return cut.bounds.Size(); }
    const SpriteBorder& Border() const { return cut.border; }
    bool IsNineSlice() const { return cut.border != SpriteBorder{}; }
    const Rect& Solid() const { return cut.solid; }
    bool IsOpaque() const {
        return cut.solid.min.x <= cut.texels.min.x && cut.solid.min.y <= cut.texels.min.y &&
               cut.texels.max.x <= cut.solid.max.x && cut.texels.max.y <= cut.solid.max.y;
    }
    /// Where its drawing's origin is in the coordinates of the drawing's file, which have y down.
    Vec2 DrawingOrigin() const { return cut.drawingOrigin; }

    /// The whole sprite stretched over `area`.
    Quad QuadOver(const Rect& area, Color color = WHITE) const;

private:
    Cut cut;
};

}  // namespace Engine
