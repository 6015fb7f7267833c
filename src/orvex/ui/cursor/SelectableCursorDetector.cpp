/*
 * Lets the selectable beside it decide whether the cursor reacts. Pointer handlers in the class
 * pass events on to the base detector, while the late update compares the control's state with
 * that of the previous frame and ends hover and click once it becomes locked.
 */
#include "orvex/ui/cursor/SelectableCursorDetector.h"

#include <utility>

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Selectable.h"

namespace Orvex {

ENGINE_REGISTER(SelectableCursorDetector);

void SelectableCursorDetector::Describe(Engine::Type<SelectableCursorDetector>& type) {
    type.Base<BaseCursorDetector>().Field("onlyCheckInteractable", &SelectableCursorDetector::onlyCheckInteractable);
}

void SelectableCursorDetector::OnCreated() {
    selectable = GetComponent<Engine::Selectable>();
    BaseCursorDetector::OnCreated();
}

void SelectableCursorDetector::OnLateUpdate() {
    if (!selectable) return;
    const bool wasInteractable = std::exchange(lastInteractable, selectable->IsInteractable());
    // Goes on only for true followed by false; a control that stays locked is not ended again.
    if (!wasInteractable || lastInteractable) return;
    if (IsHovered()) InvokeEndHoverEvent();
    InvokeEndClickEvent();
}

bool SelectableCursorDetector::CanRaiseEvent() const {
    return !selectable || (selectable->IsInteractable() && (onlyCheckInteractable || selectable->IsEnabled()));
}

}  // namespace Orvex
