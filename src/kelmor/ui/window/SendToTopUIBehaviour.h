#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "orvex/input/ISendToTop.h"

namespace Engine {
struct PointerEvent;
}  // namespace Engine

namespace Kelmor {

/// Brings its object in front of its siblings when it is asked to, and when it is pressed.
class SendToTopUIBehaviour : public Engine::Component, public Engine::PressHandler, public Orvex::ISendToTop {
public:
    static void Describe(Engine::Type<SendToTopUIBehaviour>& type);

    void SendToTop();
    void OnPointerDown(Engine::PointerEvent& event) override;

    /// Whether a press brings it forward.
    bool isActive = true;
};

}  // namespace Kelmor
