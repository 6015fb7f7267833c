/*
 * Turns a picture into quads for drawing and tests the pointer against the same quads.
 * `LocalBounds` first settles the area, then `ForEachPiece` splits it into nine slices, tiles or
 * one quad; `Emit` crops these to the filled part and `HitTest` reads their opacity. A sprite wins
 * over a render texture, which wins over a plain texture, and with none of them the quad has no
 * texture. Changing the picture announces a new preferred size.
 */
#include "engine/render/Image.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(Image);

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("texture", &Image::renderTexture)
        .Field("inPlace", &Image::inPlace)
        .Field("keepAspect", &Image::keepAspect)
        .Field("tiled", &Image::tiled)
        .Field("fill", &Image::fill)
        .Field("fillFrom", &Image::fillFrom)
        .Field("clockwise", &Image::clockwise)
        .Field("fillAmount", &Image::fillAmount)
        .Field("alphaHitThreshold", &Image::alphaHitThreshold)
        .Action("SetSprite", &Image::SetSprite)
        .Action("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(const Ref<Sprite>& newSprite) {
    if (std::exchange(sprite, newSprite) == newSprite) return;
    PreferredSizeChanged();
    // An image that is not showing is skipped here, as `OnEnabled` prepares its page later.
    if (IsActiveAndEnabled()) Service<Renderer>().PrepareShown(*this);
}

void Image::SetOverrideSprite(const Ref<Sprite>& newSprite) {
    if (std::exchange(overrideSprite, newSprite) == newSprite) return;
    PreferredSizeChanged();
    if (IsActiveAndEnabled()) Service<Renderer>().PrepareShown(*this);
}

void Image::OnEnabled() {
    Graphic::OnEnabled();
    // A sprite is mostly set, or its image shown, behind a fade: its page is decoded there rather than in the first
    // frame that shows it.
    Service<Renderer>().PrepareShown(*this);
}

std::vector<const Texture*> Image::Pages() const {
    if (const Sprite* shown = ShownSprite()) return {&shown->GetTexture()};
    return {};
}

void Image::SetTexture(std::shared_ptr<const Texture> newTexture) {
    texture = std::move(newTexture);
    // Dropped because a render texture would be shown before the new texture.
    renderTexture = nullptr;
    PreferredSizeChanged();
}

Vec2 Image::OwnSize() const {
    if (const Sprite* shown = ShownSprite()) return shown->Size();
    if (renderTexture) return renderTexture->Size();
    return texture ? Vec2(texture->Size()) : Vec2(0);
}

Vec2 Image::PreferredSize() const {
    const Sprite* shown = ShownSprite();
    // A nine-sliced sprite asks only for its borders, since its middle can shrink to nothing:
    // borders of 10 left and 12 right prefer a width of 22.
    if (!shown || !shown->IsNineSlice()) return OwnSize();
    const SpriteBorder& border = shown->Border();
    return {border.left + border.right, border.top + border.bottom};
}

Rect Image::LocalBounds() {
    Rect rectangle = Graphic::LocalBounds();
    const Vec2 own = OwnSize();
    // With no size on the transform the picture keeps its own, centred on the local origin unless
    // it is in place. A plain colour then has an empty area and draws nothing.
    if (rectangle.Size() == Vec2(0)) {
        return inPlace && ShownSprite() ? ShownSprite()->Bounds() : Rect{own * -0.5f, own * 0.5f};
    }
    // A picture without a size has no aspect to keep, and would be divided by below.
    if (!keepAspect || own.x <= 0 || own.y <= 0) return rectangle;

    const Vec2 room = rectangle.Size() / own;
    // The pivot shares out the room left over. A 50x50 picture in 200x100 has room (4, 2) and is
    // drawn at 100x100, leaving a slack of (100, 0): a pivot of 0.5 trims 50 from each side, and 0
    // puts the picture at the left.
    const Vec2 slack = rectangle.Size() - own * std::min(room.x, room.y);
    const Vec2 pivot = GetTransform().Pivot();
    return {rectangle.min + slack * pivot, rectangle.max - slack * (1.0f - pivot)};
}

Quad Image::QuadOver(const Rect& area) const {
    if (const Sprite* shown = ShownSprite()) return shown->QuadOver(area);
    return Quad::Upright(renderTexture ? &renderTexture->GetTexture() : texture.get(), area, {{0, 0}, OwnSize()});
}

template <class Visit>
void Image::ForEachPiece(const Rect& area, Visit visit) const {
    const Sprite* shown = ShownSprite();
    if (shown && shown->IsNineSlice()) {
        for (const Quad& slice : NineSlices(*shown, area)) visit(slice);
    } else if (shown && tiled) {
        const Vec2 tile = shown->Size();
        // Tiles are whole and start at the area's minimum corner, so the last may stick out: a
        // width of 250 with tiles of 100 takes 3. Callers must cut the overhang off.
        const Vec2 count = glm::ceil(area.Size() / tile);
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column) {
                const Vec2 cell(column, row);
                visit(shown->QuadOver({area.min + cell * tile, area.min + (cell + 1.0f) * tile}));
            }
        }
    } else {
        visit(QuadOver(area));
    }
}

void Image::Emit(QuadSink& sink) {
    const Rect area = LocalBounds();
    if (!HasArea(area)) return;
    // A radial fill sweeps the picture as one stretched quad, without slices or tiles. A full one
    // takes the path below and keeps them.
    if (fill == FillShape::Radial && fillAmount < 1) {
        return EmitRadialFill(sink, QuadOver(area), fillFrom, clockwise, fillAmount);
    }
    // The window crops the pieces instead of squeezing them, so the picture stays still as the
    // amount changes.
    const Rect window = LinearFill(area, fillFrom, Clamp01(fillAmount));
    ForEachPiece(area, [&](const Quad& piece) {
        if (const std::optional<Quad> shown = Cropped(piece, window)) sink.Add(*shown);
    });
}

bool Image::HitTest(Vec2 localPoint) {
    const Rect area = LocalBounds();
    if (alphaHitThreshold <= 0 || !ShownSprite()) {
        // Without an opacity test the transform's whole rectangle counts, including the margins
        // that keeping the aspect leaves empty.
        return area.Contains(localPoint) || Graphic::LocalBounds().Contains(localPoint);
    }
    bool hit = false;
    ForEachPiece(area, [&](const Quad& piece) {
        // Clipping to the area keeps the overhang of the last tiles from being hit. Pieces without
        // area are passed over, as `TexelAt` divides by their size. The fill amount plays no part,
        // so the unfilled share can be hit too.
        const Rect covered = Intersection(BoundsOf(piece.corners), area);
        if (HasArea(covered) && covered.Contains(localPoint)) {
            hit = piece.texture->AlphaAt(TexelAt(piece, localPoint)) >= alphaHitThreshold;
        }
    });
    return hit;
}

}  // namespace Engine
