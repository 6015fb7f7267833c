/*
 * Turns pointer events on the handle into a pick-up, a hover and a drop. The press records where
 * the note lay and finds the drop areas below, each drag step refreshes them, and the release
 * hands the note to the areas found last. isHeld ties these steps together: it is set at the
 * press, and neither drag nor release does anything without it.
 */
#include "kelmor/cashier/note/CashDragBehaviour.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/cashier/note/CashDropArea.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"

namespace Kelmor {

ENGINE_REGISTER(CashDragBehaviour);

void CashDragBehaviour::Describe(Engine::Type<CashDragBehaviour>& type) {
    type.Base<DragUIBehaviour>()
        .Field("onLift", &CashDragBehaviour::onLift)
        .Field("onRelease", &CashDragBehaviour::onRelease);
}

void CashDragBehaviour::TakeOver(Engine::PointerEvent& event) {
    event.pressed = event.dragged = &GetObject();
    OnPointerDown(event);
}

void CashDragBehaviour::OnPointerDown(Engine::PointerEvent& event) {
    if (!event.IsLeftButton() || disableDragMovement) return;
    event.usesDragThreshold = false;
    isHeld = true;
    // Parent and position are saved before onPickedUp is raised, because a listener may move the
    // note to another parent, as CashUI::PrepareDrag does.
    initialParent = &cashUI->GetObject().Parent()->GetTransform();
    initialPosition = cashUI->GetTransform().LocalPosition();
    UpdateDropAreas();
    onLift.Invoke();
    onPickedUp.Raise();
}

void CashDragBehaviour::OnPointerUp(Engine::PointerEvent& event) {
    // A copy is passed because DropCash takes a reference and empties previousHoveredDropAreas
    // before it walks the list.
    if (event.IsLeftButton() && isHeld) DropCash(DropAreas(previousHoveredDropAreas));
}

void CashDragBehaviour::OnInitializePotentialDrag(Engine::PointerEvent& event) {
    if (event.IsLeftButton()) onInitializePotentialDrag.Raise(event);
}

void CashDragBehaviour::OnBeginDrag(Engine::PointerEvent& event) {
    if (event.IsLeftButton()) onBeginDrag.Raise(event);
}

void CashDragBehaviour::OnDrag(Engine::PointerEvent& event) {
    if (!event.IsLeftButton() || !isHeld) return;
    DragUIBehaviour::OnDrag(event);
    if (IsOwnDrag(event)) UpdateDropAreas();
}

void CashDragBehaviour::OnDisabled() {
    UpdateDropAreasState({});
    if (isHeld && !GetObject().IsDoomed()) DropCash({});
}

void CashDragBehaviour::UpdateDropAreas() {
    UpdateDropAreasState(FindAndUpdateHoveredDropAreas());
}

CashDragBehaviour::DropAreas CashDragBehaviour::FindAndUpdateHoveredDropAreas() {
    Engine::RaycastAll(GetTransform().WorldPosition(), hits);
    DropAreas hoveredDropAreas;
    for (const Engine::RaycastHit& hit : hits) {
        if (auto* area = hit.object->GetComponent<CashDropArea>()) hoveredDropAreas.emplace_back(area);
    }
    for (const auto& area : hoveredDropAreas) area->SetHoveredState(true);
    return hoveredDropAreas;
}

void CashDragBehaviour::UpdateDropAreasState(DropAreas hoveredDropAreas) {
    for (const auto& area : previousHoveredDropAreas) {
        // An area in both lists is left alone: going from A and B to B and C switches off only A.
        if (area && std::ranges::count(hoveredDropAreas, area) == 0) area->SetHoveredState(false);
    }
    previousHoveredDropAreas = std::move(hoveredDropAreas);
}

void CashDragBehaviour::DropCash(const DropAreas& dropAreas) {
    // Cleared first, because a listener may start a flight, which disables the handle and so runs
    // OnDisabled; with isHeld still set, that would drop the note a second time.
    isHeld = false;
    UpdateDropAreasState({});
    onRelease.Invoke();
    if (dropAreas.empty()) return onInvalidDrop.Raise(initialParent->ToWorld(initialPosition));

    for (const auto& area : dropAreas) {
        // Once the till or the wallet has swallowed it, there is nothing left for the areas behind.
        if (!GetObject().IsDoomed()) area->DropCash(*cashUI);
    }
}

}  // namespace Kelmor
