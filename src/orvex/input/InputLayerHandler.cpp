/*
 * Keeps the list of key handlers under one layer and switches them together. AddToLayerStack and
 * RemoveFromLayerStack record the wish in isActive and ask the manager, which calls back
 * EnableInput or DisableInput as the layer gains or loses the top.
 */
#include "orvex/input/InputLayerHandler.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "orvex/input/InputActionHandler.h"
#include "orvex/input/InputManager.h"

namespace Orvex {

ENGINE_REGISTER(InputLayerHandler);

void InputLayerHandler::Describe(Engine::Type<InputLayerHandler>& type) {
    type.Field("autoActivate", &InputLayerHandler::autoActivate)
        .Action("AddToLayerStack", &InputLayerHandler::AddToLayerStack)
        .Action("RemoveFromLayerStack", &InputLayerHandler::RemoveFromLayerStack)
        .Action("EnableInput", &InputLayerHandler::EnableInput)
        .Action("DisableInput", &InputLayerHandler::DisableInput);
}

void InputLayerHandler::AddToLayerStack() {
    isActive = true;
    InputManager::AddInputLayer(this);
}

void InputLayerHandler::RemoveFromLayerStack() {
    isActive = false;
    InputManager::RemoveInputLayer(this);
}

void InputLayerHandler::RegisterInputActionHandler(InputActionHandler& inputActionHandler) {
    // A second registration leaves the handler's state alone.
    if (std::ranges::count(inputActionHandlers, &inputActionHandler, &Engine::Ref<InputActionHandler>::Get) > 0) return;
    inputActionHandlers.push_back(&inputActionHandler);
    // A handler that arrives after the layer was stacked has missed EnableInput, so it is given
    // the state here.
    isActive ? inputActionHandler.EnableInput() : inputActionHandler.DisableInput();
}

void InputLayerHandler::UnregisterInputActionHandler(InputActionHandler& inputActionHandler) {
    if (std::erase(inputActionHandlers, &inputActionHandler) > 0) inputActionHandler.DisableInput();
}

void InputLayerHandler::EnableInput() const {
    // There is no null test: this relies on handlers taking themselves off the list when they are
    // destroyed.
    for (const auto& handler : inputActionHandlers) handler->EnableInput();
}

void InputLayerHandler::DisableInput() const {
    for (const auto& handler : inputActionHandlers) handler->DisableInput();
}

void InputLayerHandler::OnEnabled() {
    if (autoActivate) AddToLayerStack();
}

}  // namespace Orvex
