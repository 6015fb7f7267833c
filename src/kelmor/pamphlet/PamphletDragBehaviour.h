#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Raycast.h"
#include "kelmor/ui/drag/DragUIBehaviour.h"

namespace Kelmor {

class PamphletDropArea;
class PamphletUI;

/// The handle of a flyer. It tells the flyer whether it is over the cash desk, which is whatever is named "Window", and
/// on release gives it to the drop areas under the handle's middle.
class PamphletDragBehaviour : public DragUIBehaviour, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<PamphletDragBehaviour>& type);

    void SetDragArea(DragAreaUIBehaviour& dragArea) { dragAreaUIBehaviour = &dragArea; }
    /// Locking it takes the flyer out of the player's hand, and leaves it where it is.
    void SetInteractable(bool interactable);
    /// Makes the rest of another object's gesture a drag of this flyer.
    void TakeOver(Engine::PointerEvent& event);

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;

    Engine::Event<> onDrag;
    /// With the world position that the flyer was picked up from.
    Engine::Event<Engine::Vec2> onInvalidDrop;

protected:
    void OnCreated() override;
    void OnDisabled() override { LetGo(); }

private:
    void UpdateDropAreas();
    void ClearHighlights();
    void LetGo();

    Engine::Ref<PamphletUI> pamphletUI;
    std::vector<Engine::Ref<PamphletDropArea>> previousHoveredDropAreas;
    Engine::Vec2 initialPosition;
    bool isInteractable = true;
    bool isHeld = false;
    std::vector<Engine::RaycastHit> hits;  // A member only to keep its memory.
};

}  // namespace Kelmor
