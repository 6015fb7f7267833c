/*
 * Hover and click are separate signals, each sent as true or false over its own channel and each
 * with a flag for whether it is on. The Try methods are the actions offered to content and build
 * on the Invoke methods. The flags let OnDisabled send the endings still owed, so that the cursor
 * is not left hovered or pressed.
 */
#include "orvex/ui/cursor/BaseCursorDetector.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Orvex {

ENGINE_REGISTER(BaseCursorDetector);

void BaseCursorDetector::Describe(Engine::Type<BaseCursorDetector>& type) {
    type.Required("onHoverChannelSO", &BaseCursorDetector::onHoverChannelSO)
        .Required("onClickChannelSO", &BaseCursorDetector::onClickChannelSO)
        .Action("TryStartHoverEvent", &BaseCursorDetector::TryStartHoverEvent)
        .Action("TryEndHoverEvent", &BaseCursorDetector::TryEndHoverEvent)
        .Action("TryStartClickEvent", &BaseCursorDetector::TryStartClickEvent)
        .Action("TryEndClickEvent", &BaseCursorDetector::TryEndClickEvent);
}

void BaseCursorDetector::TryStartHoverEvent() {
    if (!CanRaiseEvent()) return;
    isHovered = true;
    InvokeStartHoverEvent();
}

void BaseCursorDetector::TryEndHoverEvent() {
    // The end is sent even if no hover had begun, so listeners must accept a repeated false.
    isHovered = false;
    InvokeEndHoverEvent();
}

void BaseCursorDetector::TryStartClickEvent() {
    if (CanRaiseEvent()) InvokeStartClickEvent();
}

void BaseCursorDetector::TryEndClickEvent() {
    InvokeEndClickEvent();
    // This has to follow the end of the click, as the cursor ignores a hover until then.
    if (isHovered) InvokeStartHoverEvent();
}

// Called directly, this leaves isHovered alone, so OnDisabled would not end such a hover; the
// click pair below does keep its flag.
void BaseCursorDetector::InvokeStartHoverEvent() const {
    onHoverChannelSO->RaiseEvent(true);
}

void BaseCursorDetector::InvokeEndHoverEvent() const {
    onHoverChannelSO->RaiseEvent(false);
}

void BaseCursorDetector::InvokeStartClickEvent() {
    isClicked = true;
    onClickChannelSO->RaiseEvent(true);
}

void BaseCursorDetector::InvokeEndClickEvent() {
    isClicked = false;
    onClickChannelSO->RaiseEvent(false);
}

void BaseCursorDetector::OnCreated() {
    if (Engine::Service<Engine::Screen>().IsMobile()) SetEnabled(false);
}

void BaseCursorDetector::OnDisabled() {
    // TryEndClickEvent is not used here, since it would announce the hover again just before it is
    // ended.
    if (isClicked) InvokeEndClickEvent();
    if (isHovered) TryEndHoverEvent();
}

}  // namespace Orvex
