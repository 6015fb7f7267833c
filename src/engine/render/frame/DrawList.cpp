/*
 * Flattens the object trees of all scenes into two back-to-front lists of graphics, one for the
 * world and one for overlay canvases. Readers go through Current, which rebuilds the one shared
 * list if Invalidate has marked it stale or the hierarchy version has moved on. A rebuild walks
 * each tree depth first, hands every child a copy of what it inherits, and gathers items into
 * blocks that are sorted by layer and order and then joined. Canvases, groups and masks are chains
 * of indices into side vectors, so an item's indices mean nothing after the next rebuild.
 */
#include "engine/render/frame/DrawList.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Layers.h"
#include "engine/render/Mask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

// Links are held as indices because the vectors grow during the walk, which would leave pointers
// to their elements dangling.
template <class T>
int Append(std::vector<T>& list, T entry) {
    list.push_back(entry);
    return static_cast<int>(list.size()) - 1;
}

}  // namespace

const DrawList& DrawList::Current() {
    DrawList& list = Service<DrawList>();
    const std::uint64_t version = AllScenes().HierarchyVersion();
    if (list.stale || list.hierarchyVersion != version) {
        list.Rebuild();
        list.stale = false;
        list.hierarchyVersion = version;
    }
    return list;
}

void DrawList::Invalidate() {
    Service<DrawList>().stale = true;
}

bool DrawList::IsShownBy(const Item& item, const Camera* camera) {
    const Canvas* canvas = item.rootCanvas;
    // An overlay item matches only when there is no camera, and a canvas in Camera mode only its
    // own camera. Everything else, a canvas in another mode included, goes by the object's layer.
    if (canvas && canvas->IsOverlay()) return !camera;
    if (canvas && canvas->Mode() == CanvasMode::Camera) return canvas->GetCamera() == camera;
    return camera && camera->Sees(item.graphic->GetObject().Layer());
}

float DrawList::GroupAlpha(const Item& item) const {
    float alpha = 1;
    // Runs from the innermost group outwards: 0.5 inside 0.5 gives 0.25. A group that ignores its
    // parents was linked with NONE, so the walk ends there.
    for (int i = item.group; i != NONE; i = groups[i].outer) alpha *= groups[i].component->Alpha();
    return alpha;
}

bool DrawList::TakesPointer(const Item& item) const {
    if (!item.graphic->IsRaycastTarget(item.rootCanvas != nullptr)) return false;
    // Such a group also cuts off the say of the groups around it. The canvas chain below has no
    // such cut and is followed up to the root.
    for (int i = item.group; i != NONE; i = groups[i].outer) {
        if (!groups[i].component->BlocksRaycasts()) return false;
    }
    for (int i = item.canvas; i != NONE; i = canvases[i].outer) {
        if (!canvases[i].component->IsRaycasting()) return false;
    }
    return true;
}

void DrawList::Rebuild() {
    revealers.clear();
    canvases.clear();
    groups.clear();
    masks.clear();
    worldBlocks.clear();
    overlayBlocks.clear();
    for (const TreeRoot& root : AllScenes().Roots()) Collect(*root, {}, worldBlocks);
    // Overlay canvases are found during the same walk, so neither list can be flattened until all
    // roots have been collected.
    world = Flatten(worldBlocks);
    overlay = Flatten(overlayBlocks);

    cameras = Camera::AllEnabled();
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
}

void DrawList::Collect(Object& object, Item inherited, std::vector<Block>& siblings) {
    if (!object.IsActive()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // A disabled canvas takes its whole subtree with it, as no other branch picks the object
        // up.
        if (canvas->IsEnabled()) CollectCanvas(*canvas, inherited, siblings);
    } else if (const auto* group = FindEnabled<SortingGroup>(object); group && !inherited.rootCanvas) {
        CollectBlock(*group, inherited, siblings);
    } else {
        CollectContents(object, inherited, siblings);
    }
}

void DrawList::CollectCanvas(Canvas& canvas, Item inherited, std::vector<Block>& siblings) {
    const bool isRoot = !inherited.rootCanvas;
    // Linked before the sorting is looked at, so that TakesPointer also asks the canvases that do
    // not sort on their own.
    inherited.canvas = Append(canvases, {&canvas, inherited.canvas});
    if (!isRoot && !canvas.OverridesSorting()) return CollectContents(canvas.GetObject(), inherited, siblings);

    if (isRoot) inherited.rootCanvas = &canvas;
    const bool isOverlay = inherited.rootCanvas->IsOverlay();
    if (isRoot && !isOverlay) return CollectBlock(canvas, inherited, siblings);

    // A canvas with its own place in the drawing order is not cut by masks outside it. Its group
    // link stays, so outer groups still fade it.
    inherited.mask = NONE;
    CollectBlock(canvas, inherited, isOverlay ? overlayBlocks : worldBlocks);
}

void DrawList::CollectBlock(const Sortable& owner, const Item& inherited, std::vector<Block>& siblings) {
    // Its place is taken first: a canvas inside it may add itself to the same list.
    const int place = Append(siblings, BlockFor(owner));
    // Sorted apart from the siblings, then placed as one: on the same layer, a graphic of order
    // 100 in a sorting group of order 0 still lies under a sibling of order 1.
    std::vector<Block> contents;
    CollectContents(owner.GetObject(), inherited, contents);
    // Looked up again by index, since the list may have been reallocated while the contents were
    // collected.
    siblings[place].items = Flatten(contents);
}

void DrawList::CollectContents(Object& object, Item inherited, std::vector<Block>& siblings) {
    if (auto* group = FindEnabled<CanvasGroup>(object)) {
        inherited.group = Append(groups, {group, group->IgnoresParentGroups() ? NONE : inherited.group});
    }
    auto* spriteMask = FindEnabled<SpriteMask>(object);
    Graphic* shape = nullptr;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled()) continue;
        Item item = inherited;
        item.graphic = graphic;
        // The first enabled graphic is the mask's shape; later ones on the same object are
        // ordinary items.
        if (spriteMask && !shape) {
            shape = graphic;
            item.drawn = spriteMask->ShowsGraphic();
            if (!spriteMask->Reveals().empty()) revealers.push_back({spriteMask, item});
        }
        // Under a canvas all graphics share the zero rank, so the stable sort leaves them in
        // hierarchy order.
        Block block = inherited.rootCanvas ? Block{} : BlockFor(*graphic);
        if (siblings.empty() || siblings.back().rank != block.rank) siblings.push_back(std::move(block));
        siblings.back().items.push_back(item);
    }

    // The object's own graphics are already listed, so its masks cut only its children. A sprite
    // mask without a shape cuts nothing.
    if (auto* rectMask = FindEnabled<RectMask>(object))
        inherited.mask = Append(masks, {rectMask, nullptr, inherited.mask});
    if (shape) inherited.mask = Append(masks, {spriteMask, shape, inherited.mask});
    for (const auto& child : object.Children()) Collect(*child, inherited, siblings);
}

DrawList::Block DrawList::BlockFor(const Sortable& sortable) {
    // Pairs compare by layer first: {1, -5} comes after {0, 100}.
    return {{Layers::Current().SortingRank(sortable.SortingLayer()), sortable.SortingOrder()}};
}

std::vector<DrawList::Item> DrawList::Flatten(std::vector<Block>& blocks) {
    // Has to be stable, because blocks of equal rank are drawn in the order in which the walk met
    // them.
    std::ranges::stable_sort(blocks, {}, &Block::rank);
    std::vector<Item> items;
    for (const Block& block : blocks) items.insert(items.end(), block.items.begin(), block.items.end());
    return items;
}

}  // namespace Engine
