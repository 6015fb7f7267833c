#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/input/FrameStartValue.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Orvex {

class InputActionSO;
class InputLayerHandler;

/// Polls one key, and clicks a button or invokes an event when it fires. It never fires in the frame in which its turn
/// has come, so that one press does not reach both a window and the one that it uncovers.
class InputActionHandler : public Engine::Component {
public:
    enum class InvokeTarget { Button, Events };

    static void Describe(Engine::Type<InputActionHandler>& type);

    const InputActionSO* InputAction() const { return inputAction.Get(); }
    void EnableInput();
    void DisableInput() { isActive.Set(false); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void AddInputToStack();
    bool MayPoll() const;
    bool IsBlockedByCanvasGroup() const;
    void Fire() const;

    bool autoEnable = true;  // Even under a layer that is not the top one.
    bool onlyTriggerWhenTopAction = false;
    Engine::Ref<const InputActionSO> inputAction;
    InvokeTarget invokeTarget = InvokeTarget::Button;
    Engine::Ref<Engine::Button> targetButton;  // By default the one beside it.
    Engine::WiredEvent onInputAction;
    Engine::WiredEvent onInputCanceledAction;  // A held key has been let go.

    FrameStartValue<bool> isActive;
    bool isLastInvoked = false;
    Engine::Ref<InputLayerHandler> inputLayerHandler;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;  // Nearest first.
};

}  // namespace Orvex
