/*
 * Moves its object to the front and then raises onSendToTop, so listeners run after the move.
 */
#include "kelmor/ui/window/SendToTopUIBehaviour.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(SendToTopUIBehaviour);

void SendToTopUIBehaviour::Describe(Engine::Type<SendToTopUIBehaviour>& type) {
    type.Field("isActive", &SendToTopUIBehaviour::isActive).Action("SendToTop", &SendToTopUIBehaviour::SendToTop);
}

void SendToTopUIBehaviour::SendToTop() {
    GetObject().MoveToFront();
    onSendToTop.Raise();
}

void SendToTopUIBehaviour::OnPointerDown(Engine::PointerEvent&) {
    // isActive governs presses alone; a direct or wired SendToTop works regardless.
    if (isActive) SendToTop();
}

}  // namespace Kelmor
