/*
 * Moves a target, by default the handle's parent, as the handle is dragged, and leaves the limits
 * to a drag area. The area is found or made on creation; without one, dragging moves nothing.
 */
#include "kelmor/ui/drag/DragUIBehaviour.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Transform.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"

namespace Kelmor {

ENGINE_REGISTER(DragUIBehaviour);

void DragUIBehaviour::Describe(Engine::Type<DragUIBehaviour>& type) {
    type.Field("parentRectTransform", &DragUIBehaviour::parentRectTransform);
}

void DragUIBehaviour::OnDrag(Engine::PointerEvent& event) {
    if (!dragAreaUIBehaviour || !IsOwnDrag(event)) return;
    Engine::Transform& moved = *parentRectTransform;
    // Each step starts from the position already kept inside, so overshoot isn't stored: after 50
    // pixels past an edge, moving 10 back moves the target at once.
    moved.SetAnchoredPosition(
        dragAreaUIBehaviour->CalculateUIPosition(moved, moved.LocalRect(), moved.AnchoredPosition(), event.delta));
}

// Called by the area itself, for handles whose DragArea() is that area.
void DragUIBehaviour::OnDragAreaResized() {
    if (parentRectTransform)
        parentRectTransform->SetAnchoredPosition(dragAreaUIBehaviour->CalculateUIPosition(*parentRectTransform));
}

Engine::Transform* DragUIBehaviour::GetDragAreaTransform() const {
    return dragAreaUIBehaviour ? &dragAreaUIBehaviour->GetTransform() : nullptr;
}

void DragUIBehaviour::OnCreated() {
    if (!parentRectTransform && GetObject().Parent()) parentRectTransform = &GetObject().Parent()->GetTransform();
    dragAreaUIBehaviour = GetObject().GetComponentInParents<DragAreaUIBehaviour>();
    if (dragAreaUIBehaviour) return;
    if (auto* canvas = parentRectTransform->GetObject().GetComponentInParents<Engine::Canvas>()) {
        // Placed on the root canvas, where handles created later beneath it can find it by the
        // search above.
        dragAreaUIBehaviour = &canvas->Root().GetObject().AddComponent<DragAreaUIBehaviour>();
    }
}

bool DragUIBehaviour::IsOwnDrag(const Engine::PointerEvent& event) const {
    // Ignores events about a drag that began on another object.
    return event.isDragging && event.dragged == &GetObject();
}

}  // namespace Kelmor
