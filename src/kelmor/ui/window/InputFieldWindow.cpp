/*
 * Takes one text and hands it on: confirming stores it in the variable if wanted, raises the event
 * with it and closes the window. Listeners are attached once, in OnInitialize, while each opening
 * clears isConfirmed and prepares the field. The button's state is renewed at each opening and
 * whenever the field reports a change or the end of an edit.
 */
#include "kelmor/ui/window/InputFieldWindow.h"

#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "orvex/utility/variable/StringVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(InputFieldWindow);

void InputFieldWindow::Describe(Engine::Type<InputFieldWindow>& type) {
    type.Base<BaseWindow>()
        .Required("inputField", &InputFieldWindow::inputField)
        .Required("confirmButton", &InputFieldWindow::confirmButton)
        .Field("resetWhenOpen", &InputFieldWindow::resetWhenOpen)
        .Field("storedInVariable", &InputFieldWindow::storedInVariable)
        .Field("defaultTextFromVariable", &InputFieldWindow::defaultTextFromVariable)
        .Field("variableSO", &InputFieldWindow::variableSO)
        .Field("onConfirmEvent", &InputFieldWindow::onConfirmEvent);
}

const std::string& InputFieldWindow::GetInputText() const {
    return inputField->GetText();
}

void InputFieldWindow::SetConfirmButtonInteractable(const std::string& text) const {
    // Trimming serves the check alone: " a " enables the button and is later stored with its
    // spaces.
    confirmButton->SetInteractable(!Engine::Utf8::Trim(text).empty());
}

void InputFieldWindow::OnInitialize() {
    inputField->SetText("");
    inputField->onEndEdit.AddListener({this, &InputFieldWindow::SetConfirmButtonInteractable});
    inputField->onValueChanged.AddListener({this, &InputFieldWindow::SetConfirmButtonInteractable});
    confirmButton->onClick.AddListener({this, &InputFieldWindow::Confirm});
}

void InputFieldWindow::OnOpenWindow() {
    isConfirmed = false;
    if (defaultTextFromVariable && variableSO) inputField->SetText(variableSO->GetDefaultValue().ToText());
    if (resetWhenOpen) inputField->SetText("");
    SetConfirmButtonInteractable(GetInputText());
}

void InputFieldWindow::Confirm() {
    if (isConfirmed || IsInTransition()) return;
    // Set before the event, so a listener that leads back here cannot confirm twice.
    isConfirmed = true;
    // A copy, because GetInputText returns a reference and a listener may change the field's text.
    const std::string text = GetInputText();
    if (storedInVariable && variableSO) variableSO->SetValue(text);
    onConfirmEvent.Invoke(text);
    CloseWindow(true);
}

}  // namespace Kelmor
