/*
 * Turns a left-button press, drag and release on the handle into hovering and dropping. A press
 * sets isHeld, without which drags and releases are ignored. Each drag then looks up the areas
 * under the handle afresh, and the release offers the flyer to those that the last drag found.
 * Release, lock and disabling all end in LetGo, so no highlight outlasts the hold.
 */
#include "kelmor/pamphlet/PamphletDragBehaviour.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/pamphlet/PamphletDropArea.h"
#include "kelmor/pamphlet/PamphletUI.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"

namespace Kelmor {

ENGINE_REGISTER(PamphletDragBehaviour);

void PamphletDragBehaviour::Describe(Engine::Type<PamphletDragBehaviour>& type) {
    type.Base<DragUIBehaviour>()
        .Action("SetDragArea", &PamphletDragBehaviour::SetDragArea)
        .Action("SetInteractable", &PamphletDragBehaviour::SetInteractable);
}

void PamphletDragBehaviour::SetInteractable(bool interactable) {
    isInteractable = interactable;
    if (!interactable) LetGo();
}

void PamphletDragBehaviour::TakeOver(Engine::PointerEvent& event) {
    // The press went to another object, so OnPointerDown is run by hand; without it isHeld would
    // stay false and OnDrag would ignore the gesture.
    event.pressed = event.dragged = &GetObject();
    OnPointerDown(event);
}

void PamphletDragBehaviour::OnPointerDown(Engine::PointerEvent& event) {
    if (!event.IsLeftButton() || !isInteractable) return;
    isHeld = true;
    initialPosition = pamphletUI->GetTransform().WorldPosition();
}

void PamphletDragBehaviour::OnPointerUp(Engine::PointerEvent& event) {
    if (!event.IsLeftButton() || !isHeld) return;
    // A copy, because LetGo empties the list before the drop is made.
    auto takers = previousHoveredDropAreas;
    std::erase_if(takers, [this](const auto& area) { return !area || !area->Accepts(*pamphletUI); });
    LetGo();

    for (const auto& area : takers) area->DropPamphlet(*pamphletUI);
    // A press looks up no areas, so a click without a drag has no takers and ends here too.
    if (takers.empty()) onInvalidDrop.Raise(initialPosition);
}

void PamphletDragBehaviour::OnDrag(Engine::PointerEvent& event) {
    if (!event.IsLeftButton() || !isHeld) return;
    DragUIBehaviour::OnDrag(event);
    if (!IsOwnDrag(event)) return;
    UpdateDropAreas();
    onDrag.Raise();
}

void PamphletDragBehaviour::OnCreated() {
    DragUIBehaviour::OnCreated();
    pamphletUI = GetObject().GetComponentInParents<PamphletUI>();
}

void PamphletDragBehaviour::UpdateDropAreas() {
    ClearHighlights();
    Engine::RaycastAll(GetTransform().WorldPosition(), hits);
    for (const Engine::RaycastHit& hit : hits) {
        if (auto* area = hit.object->GetComponent<PamphletDropArea>()) {
            area->SetHoveredState(true, *pamphletUI);
            previousHoveredDropAreas.emplace_back(area);
        }
    }
    pamphletUI->SetInsideCashWindow(
        std::ranges::any_of(hits, [](const Engine::RaycastHit& hit) { return hit.object->Name() == "Window"; }));
}

void PamphletDragBehaviour::ClearHighlights() {
    for (const auto& area : previousHoveredDropAreas) {
        if (area) area->SetHoveredState(false, *pamphletUI);
    }
    previousHoveredDropAreas.clear();
}

void PamphletDragBehaviour::LetGo() {
    isHeld = false;
    ClearHighlights();
}

}  // namespace Kelmor
