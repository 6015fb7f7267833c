/*
 * Polls an input action each frame and passes it on to a button or an event, if the handler is
 * enabled and no canvas group blocks it. On creation it joins the layer it finds among its
 * parents, which switches it on and off. Whenever it is enabled or its window comes to the front,
 * it goes on top of the manager's stack for its action. OnDisabled takes it off that stack, and
 * OnDestroyed out of the layer.
 */
#include "orvex/input/InputActionHandler.h"

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/input/ISendToTop.h"
#include "orvex/input/InputActionSO.h"
#include "orvex/input/InputLayerHandler.h"
#include "orvex/input/InputManager.h"

namespace Orvex {

ENGINE_REGISTER(InputActionHandler);

void InputActionHandler::Describe(Engine::Type<InputActionHandler>& type) {
    type.Field("autoEnable", &InputActionHandler::autoEnable)
        .Field("onlyTriggerWhenTopAction", &InputActionHandler::onlyTriggerWhenTopAction)
        .Field("inputAction", &InputActionHandler::inputAction)
        .Field("invokeTarget", &InputActionHandler::invokeTarget)
        .Field("targetButton", &InputActionHandler::targetButton)
        .Field("onInputAction", &InputActionHandler::onInputAction)
        .Field("onInputCanceledAction", &InputActionHandler::onInputCanceledAction)
        .Action("EnableInput", &InputActionHandler::EnableInput)
        .Action("DisableInput", &InputActionHandler::DisableInput);
}

void InputActionHandler::EnableInput() {
    isActive.Set(true);
    // Forgets a hold from before, so that enabling does not report a release that belongs to an
    // earlier spell.
    isLastInvoked = false;
}

void InputActionHandler::OnCreated() {
    Engine::Object& self = GetObject();
    if (invokeTarget == InvokeTarget::Button && !targetButton) targetButton = GetComponent<Engine::Button>();
    // Gathered once, from this object up to the root, so a group added or a parent changed later
    // is not seen.
    for (const Engine::Object* object = &self; object; object = object->Parent()) {
        if (auto* group = object->GetComponent<Engine::CanvasGroup>()) canvasGroups.push_back(group);
    }
    inputLayerHandler = self.GetComponentInParents<InputLayerHandler>();
    if (inputLayerHandler) inputLayerHandler->RegisterInputActionHandler(*this);
    if (auto* window = self.GetComponentInParents<ISendToTop>())
        window->onSendToTop.Add({this, &InputActionHandler::AddInputToStack});
}

void InputActionHandler::OnEnabled() {
    AddInputToStack();
    if (autoEnable) EnableInput();
}

void InputActionHandler::OnUpdate() {
    if (!MayPoll()) return;
    const bool fires = inputAction->CheckForInput();
    if (fires) {
        Fire();
    } else if (isLastInvoked && inputAction->IsInputTypeHold()) {
        onInputCanceledAction.Invoke();
    }
    // Frames in which MayPoll fails leave this as it was, so a key let go behind a blocking canvas
    // group is reported at the first poll after it.
    isLastInvoked = fires;
}

void InputActionHandler::OnDisabled() {
    DisableInput();
    InputManager::RemoveInputAction(this);
}

void InputActionHandler::OnDestroyed() {
    if (inputLayerHandler) inputLayerHandler->UnregisterInputActionHandler(*this);
}

void InputActionHandler::AddInputToStack() {
    // One that is switched off would sit on top of the stack and keep the key from the others.
    if (IsActiveAndEnabled()) InputManager::AddInputAction(this);
}

bool InputActionHandler::MayPoll() const {
    // Enabled in frame 10, the handler has Now true but AtFrameStart false, and polls from frame
    // 11.
    if (!inputAction || !isActive.Now() || !isActive.AtFrameStart()) return false;
    if (onlyTriggerWhenTopAction && !InputManager::IsInputOnTop(this)) return false;
    return !IsBlockedByCanvasGroup();
}

bool InputActionHandler::IsBlockedByCanvasGroup() const {
    for (const auto& group : canvasGroups) {
        if (!group) continue;
        if (!group->IsInteractable() || !group->BlocksRaycasts()) return true;
        // A group that ignores its parents ends the walk, so a disabled group further up no longer
        // matters.
        if (group->IgnoresParentGroups()) break;
    }
    return false;
}

void InputActionHandler::Fire() const {
    if (invokeTarget == InvokeTarget::Events) {
        onInputAction.Invoke();
    } else if (targetButton && targetButton->IsInteractable() && targetButton->GetObject().IsActive()) {
        targetButton->onClick.Invoke();
    }
}

}  // namespace Orvex
