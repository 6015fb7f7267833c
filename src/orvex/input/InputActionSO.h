#pragma once

#include <string>

#include "engine/input/Key.h"
#include "orvex/input/KeyInputType.h"
#include "orvex/utility/DescriptionSO.h"

namespace Orvex {

/// A key, and how it is read.
class InputActionSO : public DescriptionSO {
public:
    static void Describe(Engine::Type<InputActionSO>& type);

    /// Whether it fires in this frame.
    bool CheckForInput() const;
    bool IsInputTypeHold() const { return inputType == KeyInputType::Hold; }

private:
    void CheckKey(Engine::Findings& findings) const;

    std::string actionName;  // A label for people.
    bool useKeyCode = true;  // Otherwise `keyName`.
    Engine::Key keyCode = Engine::Key::None;
    std::string keyName;
    KeyInputType inputType = KeyInputType::Down;
};

}  // namespace Orvex
