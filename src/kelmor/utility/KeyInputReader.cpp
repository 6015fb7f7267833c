/*
 * Polls its key bindings on every update and invokes a binding's wired event when the key is in
 * the state that inputType names. CheckForInput goes through IsHit, which picks one of the three
 * queries, and each query resolves the key through TestedKey.
 */
#include "kelmor/utility/KeyInputReader.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

namespace Kelmor {

using Engine::Input;
using Engine::Key;
using Engine::Service;

void KeyInput::Describe(Engine::Type<KeyInput>& type) {
    type.Field("useKeyCode", &KeyInput::useKeyCode)
        .Field("keyCode", &KeyInput::keyCode)
        .Field("keyName", &KeyInput::keyName)
        .Field("inputType", &KeyInput::inputType)
        .Field("onKeyInputEvent", &KeyInput::onKeyInputEvent)
        .Rule(&KeyInput::CheckKey);
}

void KeyInput::CheckForInput() const {
    if (keyCode != Key::None && IsHit()) onKeyInputEvent.Invoke();
}

bool KeyInput::GetKeyHold() const {
    return Service<Input>().IsHeld(TestedKey());
}

bool KeyInput::GetKeyDown() const {
    return Service<Input>().WentDown(TestedKey());
}

bool KeyInput::GetKeyUp() const {
    return Service<Input>().WentUp(TestedKey());
}

Key KeyInput::TestedKey() const {
    // An unknown name gives None here without complaint; CheckKey is what reports it.
    return useKeyCode ? keyCode : Engine::FindKey(keyName).value_or(Key::None);
}

bool KeyInput::IsHit() const {
    switch (inputType) {
        case KeyInputType::Hold: return GetKeyHold();
        case KeyInputType::Down: return GetKeyDown();
        case KeyInputType::Up: return GetKeyUp();
    }
    // Reached when inputType holds none of the three values, which counts as no hit.
    return false;
}

void KeyInput::CheckKey(Engine::Findings& findings) const {
    // A warning and not an error: with useKeyCode off, the three queries can still answer by name.
    if (keyCode == Key::None) findings.Warning("without a 'keyCode' this key never fires");
    if (!useKeyCode && !Engine::FindKey(keyName)) findings.Error("unknown key '" + keyName + "'", "keyName");
}

ENGINE_REGISTER(KeyInputReader);

void KeyInputReader::Describe(Engine::Type<KeyInputReader>& type) {
    type.Field("keyInputs", &KeyInputReader::keyInputs);
}

void KeyInputReader::OnUpdate() {
    for (const KeyInput& input : keyInputs) input.CheckForInput();
}

}  // namespace Kelmor
