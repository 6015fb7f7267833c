/*
 * Holds a stack of layers, of which the last has its handlers enabled, and for each input action a
 * stack of handlers that decides who is on top. The static calls reach the one instance through
 * the shared statics. Before it exists, additions wait in pending lists, which OnCreated replays.
 */
#include "orvex/input/InputManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "orvex/input/InputActionHandler.h"
#include "orvex/input/InputActionSO.h"
#include "orvex/input/InputLayerHandler.h"

namespace Orvex {
namespace {

struct Statics {
    Engine::Ref<InputManager> instance;
    std::vector<Engine::Ref<InputLayerHandler>> pendingInputLayers;
    std::vector<Engine::Ref<InputActionHandler>> pendingActionHandlers;
};

Statics& Shared() {
    return Engine::Service<Statics>();
}

}  // namespace

ENGINE_REGISTER(InputManager);

void InputManager::AddInputLayer(InputLayerHandler* inputLayerHandler) {
    if (!inputLayerHandler) return;
    if (!Shared().instance) return Shared().pendingInputLayers.push_back(inputLayerHandler);
    Shared().instance->AddLayerToStack(*inputLayerHandler);
}

void InputManager::RemoveInputLayer(InputLayerHandler* inputLayerHandler) {
    if (!inputLayerHandler) return;
    std::erase(Shared().pendingInputLayers, inputLayerHandler);
    if (Shared().instance) Shared().instance->RemoveLayerFromStack(*inputLayerHandler);
}

void InputManager::AddInputAction(InputActionHandler* inputActionHandler) {
    if (!inputActionHandler || !inputActionHandler->InputAction()) return;
    if (!Shared().instance) return Shared().pendingActionHandlers.push_back(inputActionHandler);
    // Stacks are kept per action object, and the first use of an action creates its stack.
    Shared().instance->inputActionStack[inputActionHandler->InputAction()].Push(*inputActionHandler);
}

void InputManager::RemoveInputAction(InputActionHandler* inputActionHandler) {
    if (!inputActionHandler || !inputActionHandler->InputAction()) return;
    std::erase(Shared().pendingActionHandlers, inputActionHandler);
    if (Shared().instance)
        Shared().instance->inputActionStack[inputActionHandler->InputAction()].Remove(*inputActionHandler);
}

// If A leaves the top in frame 10 and uncovers B, neither passes in that frame; B does from frame
// 11.
bool InputManager::IsInputOnTop(const InputActionHandler* inputActionHandler) {
    if (!inputActionHandler || !Shared().instance) return false;
    const auto& top = Shared().instance->inputActionStack[inputActionHandler->InputAction()].top;
    return top.Now() == inputActionHandler && top.AtFrameStart() == inputActionHandler;
}

InputLayerHandler* InputManager::CurrentInputLayer() const {
    return inputLayersStack.empty() ? nullptr : inputLayersStack.back().Get();
}

void InputManager::OnCreated() {
    Shared().instance = this;
    // The instance must be set by now, or these calls would put the entries back into the pending
    // lists. Order is kept, so the last one added still ends on top.
    for (const auto& layer : std::exchange(Shared().pendingInputLayers, {})) AddInputLayer(layer.Get());
    for (const auto& handler : std::exchange(Shared().pendingActionHandlers, {})) AddInputAction(handler.Get());
}

void InputManager::OnDestroyed() {
    // A manager that another has replaced must not clear its successor.
    if (Shared().instance == this) Shared().instance = nullptr;
}

void InputManager::AddLayerToStack(InputLayerHandler& layer) {
    // Taking it out first moves a layer that is already stacked to the top instead of listing it
    // twice. With A and B stacked, adding A gives B, A.
    RemoveLayerFromStack(layer);
    if (const InputLayerHandler* covered = CurrentInputLayer()) covered->DisableInput();
    inputLayersStack.push_back(&layer);
    layer.EnableInput();
}

void InputManager::RemoveLayerFromStack(InputLayerHandler& layer) {
    if (inputLayersStack.empty()) return;
    layer.DisableInput();
    std::erase_if(inputLayersStack, [&layer](const auto& entry) { return !entry || entry == &layer; });
    // Also runs when the removed layer was not the top; the top one is then simply enabled again.
    if (const InputLayerHandler* uncovered = CurrentInputLayer()) uncovered->EnableInput();
}

void InputManager::HandlerStack::Push(InputActionHandler& handler) {
    std::erase(handlers, &handler);
    handlers.push_back(&handler);
    top.Set(&handler);
}

void InputManager::HandlerStack::Remove(InputActionHandler& handler) {
    std::erase(handlers, &handler);
    // Removing one from the middle sets the same top again, and AtFrameStart keeps its value.
    top.Set(handlers.empty() ? nullptr : handlers.back());
}

}  // namespace Orvex
