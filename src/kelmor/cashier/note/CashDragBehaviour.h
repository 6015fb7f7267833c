#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/render/Raycast.h"
#include "kelmor/ui/drag/DragUIBehaviour.h"

namespace Kelmor {

class CashDropArea;
class CashUI;

/// The handle of a note. The note is picked up at the press, and on release goes to the drop areas under the handle's
/// middle. Switching the handle off while it is held counts as a drop on nothing.
class CashDragBehaviour : public DragUIBehaviour, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<CashDragBehaviour>& type);

    void SetCashUI(CashUI& note) { cashUI = &note; }
    void SetDragArea(DragAreaUIBehaviour& dragArea) { dragAreaUIBehaviour = &dragArea; }
    bool IsHeld() const { return isHeld; }
    /// Makes the rest of another object's gesture a drag of this note.
    void TakeOver(Engine::PointerEvent& event);

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnInitializePotentialDrag(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;

    Engine::Event<> onPickedUp;
    /// With the world position that the note was picked up from.
    Engine::Event<Engine::Vec2> onInvalidDrop;
    Engine::Event<Engine::PointerEvent&> onInitializePotentialDrag, onBeginDrag;
    /// The note stays put, and only the last two events are raised.
    bool disableDragMovement = false;

protected:
    void OnDisabled() override;

private:
    using DropAreas = std::vector<Engine::Ref<CashDropArea>>;

    void UpdateDropAreas();
    DropAreas FindAndUpdateHoveredDropAreas();
    void UpdateDropAreasState(DropAreas hoveredDropAreas);
    void DropCash(const DropAreas& dropAreas);

    Engine::WiredEvent onLift, onRelease;  // For its look and sound.

    Engine::Ref<CashUI> cashUI;
    DropAreas previousHoveredDropAreas;
    Engine::Ref<Engine::Transform> initialParent;
    Engine::Vec2 initialPosition;  // In that parent, so that it survives a change of resolution.
    bool isHeld = false;
    std::vector<Engine::RaycastHit> hits;  // A member only to keep its memory.
};

}  // namespace Kelmor
