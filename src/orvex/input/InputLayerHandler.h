#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Orvex {

class InputActionHandler;

/// Groups the key handlers below it, usually a window's. Layers form a stack, and only the top one's handlers are
/// active.
class InputLayerHandler : public Engine::Component {
public:
    static void Describe(Engine::Type<InputLayerHandler>& type);

    void AddToLayerStack();
    void RemoveFromLayerStack();

    void RegisterInputActionHandler(InputActionHandler& inputActionHandler);
    void UnregisterInputActionHandler(InputActionHandler& inputActionHandler);

    // These switch the handlers, and leave the layer where it is.
    void EnableInput() const;
    void DisableInput() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override { RemoveFromLayerStack(); }

private:
    bool autoActivate = true;

    bool isActive = false;  // It is meant to be on the stack.
    std::vector<Engine::Ref<InputActionHandler>> inputActionHandlers;
};

}  // namespace Orvex
