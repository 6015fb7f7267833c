/*
 * Paints one view by running the draw list through a batcher, for a camera or, without one, for
 * the overlay. Paint resets the state of the last view, then PaintItem passes over what cannot be
 * seen, finds the clip and lets the graphic emit its quads. Clips come from the mask chains on
 * first use and are cached for one call only, because the stencils they name belong to what the
 * batcher then holds.
 */
#include "engine/render/frame/ViewPainter.h"

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Scaling and mirroring keep a rectangle's sides along the axes. The comparison is exact, so even
// a slight tilt counts as not upright.
bool IsUpright(const Affine& map) {
    return map.x.y == 0 && map.y.x == 0;
}

}  // namespace

const Batcher& ViewPainter::Paint(const Camera* viewer, Vec2 pixelSize, std::span<const Cover> above) {
    list = &DrawList::Current();
    camera = viewer;
    view = camera ? camera->View() : Affine{};
    viewport = {{0, 0}, pixelSize};
    clips.assign(list->Masks().size(), std::nullopt);
    reveals.clear();
    batcher.Reset();

    for (const DrawList::Item& item : camera ? list->World() : list->Overlay()) {
        if (DrawList::IsShownBy(item, camera)) Log::Guard(item.graphic, [&] { PaintItem(item); });
    }
    batcher.DropHidden(above);
    return batcher;
}

void ViewPainter::PaintItem(const DrawList::Item& item) {
    Graphic& graphic = *item.graphic;
    Color tint = graphic.VertexTint() * graphic.StateTint();
    tint.a *= list->GroupAlpha(item);
    // Leaves before a clip is asked for, so an unseen graphic opens no stencil.
    if (tint.a <= 0 || !item.drawn) return;

    const Clip clip = graphic.RevealedBy().empty() ? ClipOf(item.mask) : RevealedClip(graphic.RevealedBy(), item.mask);
    if (!HasArea(clip.area)) return;

    batcher.BeginGraphic({.toPixels = ToPixels(graphic),
                          .tint = tint,
                          .fill = graphic.ColorFill().a > 0 ? graphic.ColorFill() : CLEAR,
                          .additive = graphic.Blend() == BlendMode::Additive,
                          .fadesAsOne = graphic.FadesAsOne(),
                          .clip = clip});
    graphic.Emit(batcher);
}

Clip ViewPainter::ClipOf(int mask) {
    if (mask == DrawList::NONE) return {viewport};
    const MaskChain& chain = list->Masks()[mask];
    // Works from the outermost mask inwards and keeps each step. With mask 2 inside 1 inside 0,
    // asking for 2 also settles 0 and 1 for later items.
    if (!clips[mask]) clips[mask] = CutToMask(ClipOf(chain.outer), chain);
    return *clips[mask];
}

Clip ViewPainter::CutToMask(const Clip& outer, const MaskChain& chain) {
    const Affine toPixels = ToPixels(*chain.mask);
    const Rect rectangle = chain.mask->GetTransform().LocalRect();
    // An upright rectangle only narrows the area and passes the outer stencil on. Anything else
    // needs a stencil of its own, nested in the outer one.
    if (!chain.shape && IsUpright(toPixels)) {
        return {Intersection(outer.area, BoundsOf(rectangle, toPixels)), outer.stencil};
    }

    const int stencil = batcher.BeginStencil(outer.stencil);
    if (chain.shape) {
        AddShape(*chain.shape, outer.area);
    } else {
        batcher.BeginShape(toPixels, outer.area);
        batcher.Add(Quad::Upright(nullptr, rectangle, {}));
    }
    return {batcher.BoundsOf(stencil), stencil};
}

Clip ViewPainter::RevealedClip(std::string_view name, int mask) {
    // The mask is part of the key, since the same name under another mask has another outer clip.
    for (const Reveal& known : reveals) {
        if (known.name == name && known.mask == mask) return known.clip;
    }
    const Clip outer = ClipOf(mask);
    const int stencil = batcher.BeginStencil(outer.stencil);
    // All matching shapes go into one stencil, so the graphic shows wherever at least one of them
    // lies.
    for (const DrawList::Revealer& revealer : list->Revealers()) {
        if (revealer.mask->Reveals() == name && DrawList::IsShownBy(revealer.shape, camera)) {
            AddShape(*revealer.shape.graphic, outer.area);
        }
    }
    // Holds a view of the name, not a copy, so its characters must stay in place until the
    // painting is done.
    reveals.push_back({name, mask, {batcher.BoundsOf(stencil), stencil}});
    return reveals.back().clip;
}

void ViewPainter::AddShape(Graphic& shape, const Rect& area) {
    batcher.BeginShape(ToPixels(shape), area);
    shape.Emit(batcher);
}

Affine ViewPainter::ToPixels(const Component& component) const {
    // Local goes to world first, then to the view. Without a camera the view is the identity, so
    // world units are pixels.
    return view * component.GetTransform().LocalToWorld();
}

}  // namespace Engine
