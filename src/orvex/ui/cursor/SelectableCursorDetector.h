#pragma once

#include "engine/input/PointerHandlers.h"
#include "orvex/ui/cursor/BaseCursorDetector.h"

namespace Engine {
struct PointerEvent;
class Selectable;
}  // namespace Engine

namespace Orvex {

/// A cursor detector for the control beside it, which does not react while that is locked.
class SelectableCursorDetector : public BaseCursorDetector, public Engine::HoverHandler, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<SelectableCursorDetector>& type);

protected:
    void OnCreated() override;
    void OnLateUpdate() override;
    bool CanRaiseEvent() const override;

    void OnPointerEnter(Engine::PointerEvent&) override { TryStartHoverEvent(); }
    void OnPointerExit(Engine::PointerEvent&) override { TryEndHoverEvent(); }
    void OnPointerDown(Engine::PointerEvent&) override { TryStartClickEvent(); }
    void OnPointerUp(Engine::PointerEvent&) override { TryEndClickEvent(); }
    void OnPressTaken(Engine::PointerEvent&) override { TryEndClickEvent(); }

private:
    bool onlyCheckInteractable = false;  // Otherwise the control must be enabled too.

    Engine::Ref<Engine::Selectable> selectable;
    bool lastInteractable = false;
};

}  // namespace Orvex
