/*
 * Resolves an action to a key, by code or by name, and asks the input service whether that key is
 * held, went down or went up in this frame.
 */
#include "orvex/input/InputActionSO.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(InputActionSO);

void InputActionSO::Describe(Engine::Type<InputActionSO>& type) {
    type.Field("actionName", &InputActionSO::actionName)
        .Field("useKeyCode", &InputActionSO::useKeyCode)
        .Field("keyCode", &InputActionSO::keyCode)
        .Field("keyName", &InputActionSO::keyName)
        .Field("inputType", &InputActionSO::inputType)
        .Rule(&InputActionSO::CheckKey);
}

bool InputActionSO::CheckForInput() const {
    const Engine::Input& input = Engine::Service<Engine::Input>();
    // The name is looked up on each call, and an unknown one gives Key::None instead of failing.
    const Engine::Key key = useKeyCode ? keyCode : Engine::FindKey(keyName).value_or(Engine::Key::None);
    switch (inputType) {
        case KeyInputType::Hold: return input.IsHeld(key);
        case KeyInputType::Down: return input.WentDown(key);
        case KeyInputType::Up: return input.WentUp(key);
    }
    return false;
}

// A name that useKeyCode leaves unused is not checked.
void InputActionSO::CheckKey(Engine::Findings& findings) const {
    if (!useKeyCode && !Engine::FindKey(keyName)) findings.Error(fmt::format("unknown key '{}'", keyName), "keyName");
}

}  // namespace Orvex
