#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/frame/Batcher.h"
#include "engine/render/frame/DrawList.h"

namespace Engine {

class Component;

/// Walks the draw list for one camera or for the overlay, and has each visible graphic emit its quads.
class ViewPainter {
public:
    /// No camera paints the overlay. What `above` covers, which is drawn after the view over the same pixels, is left
    /// out. The batches are good until the next call.
    const Batcher& Paint(const Camera* viewer, Vec2 pixelSize, std::span<const Cover> above = {});

private:
    /// A clip that has been cut down to the masks that reveal a name.
    struct Reveal {
        std::string_view name;
        int mask;
        Clip clip;
    };

    void PaintItem(const DrawList::Item& item);
    Clip ClipOf(int mask);
    Clip CutToMask(const Clip& outer, const MaskChain& chain);
    Clip RevealedClip(std::string_view name, int mask);
    void AddShape(Graphic& shape, const Rect& area);
    Affine ToPixels(const Component& component) const;

    Batcher batcher;
    const DrawList* list = nullptr;
    const Camera* camera = nullptr;
    Affine view;
    Rect viewport;
    std::vector<std::optional<Clip>> clips;  // By mask, worked out on first use.
    std::vector<Reveal> reveals;
};

}  // namespace Engine
