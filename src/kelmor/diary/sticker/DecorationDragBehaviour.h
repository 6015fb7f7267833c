#pragma once

#include <optional>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/ui/drag/DragBehaviour.h"

namespace Engine {
class PointerTrigger;
}

namespace Kelmor {

class DecorationEntry;

/// A sticker's handle. The left button carries the sticker and selects it, and the right one turns it.
class DecorationDragBehaviour : public DragBehaviour<Engine::Ref<DecorationEntry>>, public Engine::ClickHandler {
public:
    static constexpr float DOUBLE_CLICK_THRESHOLD = 0.2f;  // seconds

    static void Describe(Engine::Type<DecorationDragBehaviour>& type);

    /// Whether it is the sticker that was pressed last.
    bool IsSelecting() const;

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnPointerClick(Engine::PointerEvent& event) override;

    Engine::WiredEvent onRightClickEvent, onDoubleClickEvent;
    Engine::WiredEventOf<Engine::Vec2> onStartRotateWithDeltaEvent, onStartRotateWithPositionEvent;
    Engine::WiredEvent finishRotateEvent, onDeselectEvent;

protected:
    void OnLateUpdate() override;

private:
    bool HoldsUISelection() const;

    /// Pressing it keeps the sticker selected.
    Engine::Ref<Engine::PointerTrigger> mobileRotateTrigger;

    std::optional<double> lastClickTime;
    bool isRotating = false;
};

}  // namespace Kelmor
