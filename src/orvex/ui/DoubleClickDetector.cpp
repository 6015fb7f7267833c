/*
 * Each click is timed against the one before it, and the listeners are called when the second
 * comes soon enough.
 */
#include "orvex/ui/DoubleClickDetector.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(DoubleClickDetector);

void DoubleClickDetector::Describe(Engine::Type<DoubleClickDetector>& type) {
    type.Field("onDoubleClick", &DoubleClickDetector::onDoubleClick);
}

void DoubleClickDetector::OnPointerClick(Engine::PointerEvent& event) {
    const double interval = event.clickTime - std::exchange(lastClickTime, event.clickTime);
    // Clicks at 10.0 and 10.15 are 0.15 apart and fire; a click count of 3 does not fire again.
    if (event.clickCount == 2 && interval <= DOUBLE_CLICK_INTERVAL) onDoubleClick.Invoke();
}

}  // namespace Orvex
