#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
struct PointerEvent;
}  // namespace Engine

namespace Kelmor {

class DragAreaUIBehaviour;

/// A handle by which its parent is dragged, with any button, inside the nearest drag area or else the whole canvas.
class DragUIBehaviour : public Engine::Component, public Engine::DragHandler {
public:
    static void Describe(Engine::Type<DragUIBehaviour>& type);

    void OnDrag(Engine::PointerEvent& event) override;
    /// Where an owner puts what is picked up, for as long as it moves. None without a drag area.
    Engine::Transform* GetDragAreaTransform() const;
    DragAreaUIBehaviour* DragArea() const { return dragAreaUIBehaviour.Get(); }
    /// Its area has changed size: what it moves goes back inside, where a drag would take it.
    virtual void OnDragAreaResized();

protected:
    void OnCreated() override;
    bool IsOwnDrag(const Engine::PointerEvent& event) const;

    Engine::Ref<Engine::Transform> parentRectTransform;  // What moves.
    Engine::Ref<DragAreaUIBehaviour> dragAreaUIBehaviour;
};

}  // namespace Kelmor
