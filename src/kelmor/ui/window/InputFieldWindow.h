#pragma once

#include <string>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Orvex {
class StringVariableSO;
}  // namespace Orvex

namespace Kelmor {

/// Asks for one line of text, which it can take from a variable and store back in it.
class InputFieldWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<InputFieldWindow>& type);

    const std::string& GetInputText() const;
    /// Only for a text that is more than white space.
    void SetConfirmButtonInteractable(const std::string& text) const;

protected:
    void OnInitialize() override;
    void OnOpenWindow() override;

private:
    void Confirm();

    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::Button> confirmButton;
    bool resetWhenOpen = true;  // Wins over the variable's default.
    bool storedInVariable = true;
    bool defaultTextFromVariable = true;
    Engine::Ref<Orvex::StringVariableSO> variableSO;
    Engine::WiredEventOf<std::string> onConfirmEvent;
    bool isConfirmed = false;  // Since it was opened. The button stays in reach while the window closes.
};

}  // namespace Kelmor
