#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/input/KeyInputType.h"

namespace Kelmor {

using Orvex::KeyInputType;

/// A key and the wired event that it sets off.
class KeyInput {
public:
    static void Describe(Engine::Type<KeyInput>& type);

    /// Without a `keyCode` it never fires, not even by name.
    void CheckForInput() const;

    bool GetKeyHold() const;
    bool GetKeyDown() const;
    bool GetKeyUp() const;

private:
    Engine::Key TestedKey() const;
    bool IsHit() const;
    void CheckKey(Engine::Findings& findings) const;

    bool useKeyCode = true;
    Engine::Key keyCode = Engine::Key::None;
    std::string keyName;
    KeyInputType inputType = KeyInputType::Down;
    Engine::WiredEvent onKeyInputEvent;
};

/// Checks its keys on every frame.
class KeyInputReader : public Engine::Component {
public:
    static void Describe(Engine::Type<KeyInputReader>& type);

protected:
    void OnUpdate() override;

private:
    std::vector<KeyInput> keyInputs;
};

}  // namespace Kelmor
