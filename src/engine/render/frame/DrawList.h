#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Object;
class Sortable;
class SpriteMask;

/// One mask and those around it.
struct MaskChain {
    Mask* mask;
    Graphic* shape;  ///< None for a rectangle.
    int outer;       ///< An index into the list's masks, or `NONE`.
};

/// The enabled graphics of all scenes, back to front, each with what it inherits from above. Drawing and raycasting
/// both read it. It is sorted again only when it is read after a change to the hierarchy or to someone's sorting.
class DrawList {
public:
    static constexpr int NONE = -1;

    struct Item {
        Graphic* graphic = nullptr;
        Canvas* rootCanvas = nullptr;
        int canvas = NONE, group = NONE, mask = NONE;  // The innermost of each.
        bool drawn = true;                             // A hidden mask shape still takes the pointer.
    };

    /// A sprite mask that shows the graphics revealed by its name.
    struct Revealer {
        SpriteMask* mask;
        Item shape;
    };

    /// The list, up to date. It stays so for as long as no object or component changes.
    static const DrawList& Current();
    /// For whatever the list depends on, when it is enabled, disabled or sorted anew.
    static void Invalidate();

    const std::vector<Item>& World() const { return world; }
    const std::vector<Item>& Overlay() const { return overlay; }
    const std::vector<Revealer>& Revealers() const { return revealers; }
    const std::vector<MaskChain>& Masks() const { return masks; }
    /// In drawing order.
    const std::vector<Camera*>& Cameras() const { return cameras; }

    /// Whether a world item is for this camera to draw. No camera stands for the overlay.
    static bool IsShownBy(const Item& item, const Camera* camera);
    /// Of all the groups above it.
    float GroupAlpha(const Item& item) const;
    /// Whether it is a raycast target and the groups and canvases above it let it be one.
    bool TakesPointer(const Item& item) const;

private:
    template <class T>
    struct Link {
        T* component;
        int outer;
    };

    /// Items that keep their order among themselves and are sorted as one.
    struct Block {
        std::pair<int, int> rank;  // Of the sorting layer, then the order.
        std::vector<Item> items;
    };

    void Rebuild();
    void Collect(Object& object, Item inherited, std::vector<Block>& siblings);
    void CollectCanvas(Canvas& canvas, Item inherited, std::vector<Block>& siblings);
    void CollectBlock(const Sortable& owner, const Item& inherited, std::vector<Block>& siblings);
    void CollectContents(Object& object, Item inherited, std::vector<Block>& siblings);
    static Block BlockFor(const Sortable& sortable);
    static std::vector<Item> Flatten(std::vector<Block>& blocks);

    std::vector<Item> world, overlay;
    std::vector<Revealer> revealers;
    std::vector<Camera*> cameras;
    std::vector<Link<Canvas>> canvases;
    std::vector<Link<CanvasGroup>> groups;
    std::vector<MaskChain> masks;
    std::vector<Block> worldBlocks, overlayBlocks;  // Only while it is rebuilt.

    bool stale = true;
    std::uint64_t hierarchyVersion = 0;
};

}  // namespace Engine
