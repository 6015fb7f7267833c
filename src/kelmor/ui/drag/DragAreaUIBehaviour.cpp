/*
 * Works out where a dragged thing may lie so that its rectangle stays within an area. The public
 * calculations end in KeepInside, which turns an anchored position into edges in the area's own
 * space and pushes back whatever sticks out. When the area is resized, it asks the handles that
 * use it to place their things again.
 */
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"

#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Transform.h"
#include "kelmor/ui/drag/DragUIBehaviour.h"

namespace Kelmor {
namespace {

/// Something too large for the area overhangs both sides, and gets both corrections.
Engine::Vec2 KeepInside(const Engine::Rect& area, const Engine::Transform& rectObject, const Engine::Rect& rect,
                        Engine::Vec2 position) {
    // An anchored position counts from the anchors, so this shifts it to count from the area's
    // centre. Take an area from -100 to 100 and a thing from -10 to 10, anchored at 0 with
    // position 195: its high edge is 195 + 10 - 100 = 105, which is 5 too far, and the result is
    // 190.
    const Engine::Vec2 lowEdges = position + rect.min - area.Size() * (0.5f - rectObject.AnchorMin());
    const Engine::Vec2 highEdges = position + rect.max + area.Size() * (rectObject.AnchorMax() - 0.5f);
    return position + glm::max(area.min - lowEdges, 0.0f) - glm::max(highEdges - area.max, 0.0f);
}

}  // namespace

ENGINE_REGISTER(DragAreaUIBehaviour);

void DragAreaUIBehaviour::Describe(Engine::Type<DragAreaUIBehaviour>& type) {
    type.Field("rectTransformArea", &DragAreaUIBehaviour::rectTransformArea);
}

Engine::Vec2 DragAreaUIBehaviour::CalculateUIPosition(const Engine::Transform& rectTransform) {
    return CalculateUIPosition(rectTransform, rectTransform.LocalRect(), rectTransform.AnchoredPosition(), {0, 0});
}

Engine::Vec2 DragAreaUIBehaviour::CalculateUIPosition(const Engine::Transform& rectObject, const Engine::Rect& rect,
                                                      Engine::Vec2 originalPosition, Engine::Vec2 delta) {
    if (!rectTransformArea) rectTransformArea = &GetTransform();
    const Engine::Ref<Engine::Canvas> parentCanvas = GetObject().GetComponentInParents<Engine::Canvas>();
    // The movement is in screen pixels and positions are in canvas units: at a scale factor of
    // 1.5, 30 pixels become 20 units.
    return KeepInside(rectTransformArea->LocalRect(), rectObject, rect,
                      originalPosition + delta / parentCanvas->ScaleFactor());
}

void DragAreaUIBehaviour::OnResized() {
    const auto handles = GetObject().GetComponentsInChildren<DragUIBehaviour>(Engine::Search::IncludeInactive);
    // Inactive handles are included, so a hidden one is already in reach when it appears again.
    for (DragUIBehaviour* handle : handles) {
        // A handle below this object may belong to another area, such as a nested one.
        if (handle->DragArea() == this) handle->OnDragAreaResized();
    }
}

Engine::Vec2 DragAreaUIBehaviour::CalculateValidPosition(const Engine::Transform& rectTransformArea,
                                                         const Engine::Transform& rectObject) {
    return KeepInside(rectTransformArea.LocalRect(), rectObject, rectObject.LocalRect(), rectObject.AnchoredPosition());
}

}  // namespace Kelmor
