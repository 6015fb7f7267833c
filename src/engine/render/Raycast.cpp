/*
 * Answers two questions from the current draw list: what lies under a screen point, and in which
 * box of the screen a graphic shows. Hits come from the overlay first and then from the screen's
 * cameras, found by walking back-to-front lists in reverse, with the point taken into the local
 * space of each candidate and of the masks around it. The visible box goes the other way, from
 * local bounds to screen pixels, and is cut down at each mask. FindScreenCamera chooses cameras
 * for both.
 */
#include "engine/render/Raycast.h"

#include <ranges>

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/frame/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// None when the object is scaled to nothing, and so cannot be hit.
std::optional<Vec2> ToLocal(const Component& component, Vec2 worldPoint) {
    const Affine& toWorld = component.GetTransform().LocalToWorld();
    // Rejects a determinant of zero, and also one that is subnormal, infinite or not a number,
    // since dividing by it gives no usable point.
    if (!std::isnormal(toWorld.Determinant())) return std::nullopt;
    return toWorld.Inverse().Point(worldPoint);
}

Rect LocalBoundsOf(const MaskChain& chain) {
    return chain.shape ? chain.shape->LocalBounds() : chain.mask->GetTransform().LocalRect();
}

// Masks nest through `outer`, and the point must lie inside every one. An item without a mask
// starts at NONE and passes at once.
bool IsInsideMasks(const DrawList& list, int mask, Vec2 worldPoint) {
    for (; mask != DrawList::NONE; mask = list.Masks()[mask].outer) {
        const MaskChain& chain = list.Masks()[mask];
        const std::optional<Vec2> point = ToLocal(*chain.mask, worldPoint);
        if (!point || !(chain.shape ? chain.shape->HitTest(*point) : LocalBoundsOf(chain).Contains(*point))) {
            return false;
        }
    }
    return true;
}

void RaycastView(const DrawList& list, const Camera* camera, Vec2 worldPoint, std::vector<RaycastHit>& hits) {
    // A null camera stands for the overlay, where world units are screen pixels; that is why
    // RaycastAll hands it the screen point unchanged.
    for (const DrawList::Item& item : std::views::reverse(camera ? list.World() : list.Overlay())) {
        if (!list.TakesPointer(item) || !DrawList::IsShownBy(item, camera)) continue;
        const std::optional<Vec2> point = ToLocal(*item.graphic, worldPoint);
        if (point && item.graphic->HitTest(*point) && IsInsideMasks(list, item.mask, worldPoint)) {
            hits.push_back({&item.graphic->GetObject(), item.graphic, worldPoint});
        }
    }
}

/// The front-most camera on the screen that passes `test`, not counting those that another's background covers.
template <class Test>
const Camera* FindScreenCamera(const DrawList& list, Test test) {
    for (const Camera* camera : std::views::reverse(list.Cameras())) {
        if (camera->TargetTexture()) continue;
        if (test(*camera)) return camera;
        // Comes after the test, so the camera that owns the background can still be chosen. With
        // A, B and C from back to front and a background on B, C and B are tried but A is not.
        if (camera->Background()) break;
    }
    return nullptr;
}

std::optional<Rect> VisibleBoundsIn(const DrawList& list, const DrawList::Item& item, const Affine& view) {
    Graphic& graphic = *item.graphic;
    // The group's alpha multiplies the graphic's own, so an opaque graphic in a group at 0 has no
    // visible box.
    if (graphic.Alpha() * list.GroupAlpha(item) <= 0) return std::nullopt;
    Rect bounds = BoundsOf(graphic.LocalBounds(), view * graphic.GetTransform().LocalToWorld());
    bounds = Intersection(bounds, {{0, 0}, Service<Screen>().Size()});
    for (int mask = item.mask; mask != DrawList::NONE; mask = list.Masks()[mask].outer) {
        const MaskChain& chain = list.Masks()[mask];
        // Boxes are intersected, not shapes, so under a turned mask the result may be larger than
        // what truly shows.
        bounds = Intersection(bounds, BoundsOf(LocalBoundsOf(chain), view * chain.mask->GetTransform().LocalToWorld()));
    }
    return HasArea(bounds) ? std::optional(bounds) : std::nullopt;
}

}  // namespace

void RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    hits.clear();
    const DrawList& list = DrawList::Current();
    RaycastView(list, nullptr, screenPoint, hits);
    // The test gathers hits and then returns false, which makes the search go on through every
    // screen camera that no background hides, front-most first. Its result is therefore of no
    // interest.
    FindScreenCamera(list, [&](const Camera& camera) {
        RaycastView(list, &camera, camera.ScreenToWorld(screenPoint), hits);
        return false;
    });
}

std::vector<RaycastHit> RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

// An object under a canvas that is neither overlay nor bound to a camera is treated like one
// without a canvas: the search goes by the object's layer.
Affine ScreenViewOf(const Object& object) {
    if (Canvas* canvas = object.GetComponentInParents<Canvas>()) {
        const Canvas& root = canvas->Root();
        if (root.IsOverlay()) return {};
        if (root.Mode() == CanvasMode::Camera) return root.GetCamera()->View();
    }
    const auto seesIt = [&](const Camera& camera) { return camera.Sees(object.Layer()); };
    const Camera* camera = FindScreenCamera(DrawList::Current(), seesIt);
    if (!camera) camera = Camera::Main();
    return camera ? camera->View() : Affine{};
}

std::optional<Rect> VisibleScreenBounds(Graphic& graphic) {
    const DrawList& list = DrawList::Current();
    if (const auto item = std::ranges::find(list.Overlay(), &graphic, &DrawList::Item::graphic);
        item != list.Overlay().end()) {
        return VisibleBoundsIn(list, *item, {});
    }
    const auto item = std::ranges::find(list.World(), &graphic, &DrawList::Item::graphic);
    if (item == list.World().end()) return std::nullopt;
    const Camera* camera =
        FindScreenCamera(list, [&](const Camera& each) { return DrawList::IsShownBy(*item, &each); });
    return camera ? VisibleBoundsIn(list, *item, camera->View()) : std::nullopt;
}

}  // namespace Engine
