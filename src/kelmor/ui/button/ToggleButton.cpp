/*
 * Holds an on-or-off flag and chooses which wired event announces a change. Clicks take the
 * animated pair, while code can choose either pair. Code that sets the flag doesn't raise
 * OnValueChanged, so a listener there can set it without calling itself again.
 */
#include "kelmor/ui/button/ToggleButton.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"

namespace Kelmor {

ENGINE_REGISTER(ToggleButton);

void ToggleButton::Describe(Engine::Type<ToggleButton>& type) {
    type.Field("button", &ToggleButton::button)
        .Field("isToggled", &ToggleButton::isToggled)
        .Field("onToggleOn", &ToggleButton::onToggleOn)
        .Field("onToggleOff", &ToggleButton::onToggleOff)
        .Field("onInstantOn", &ToggleButton::onInstantOn)
        .Field("onInstantOff", &ToggleButton::onInstantOff)
        .Action("InstantState", &ToggleButton::InstantState)
        .Action("ToCurrentState", &ToggleButton::ToCurrentState)
        .Action("SetIsToggled", [](ToggleButton& toggle, bool isOn) { toggle.SetIsToggled(isOn, false); });
}

void ToggleButton::SetIsToggled(bool isOn, bool isInstant) {
    // Writes the new state and compares the old one in one step. From false, SetIsToggled(true,
    // false) stores true, and ToCurrentState then reads it and invokes onToggleOn.
    if (std::exchange(isToggled, isOn) == isOn) return;
    isInstant ? InstantState(isOn) : ToCurrentState();
}

void ToggleButton::InstantState(bool isOn) {
    isToggled = isOn;
    (isOn ? onInstantOn : onInstantOff).Invoke();
}

void ToggleButton::SetInteractable(bool interactable, bool isInstant) {
    GetButton().SetInteractable(interactable);
    if (isInstant) GetButton().SnapLook();
}

void ToggleButton::OnCreated() {
    GetButton().onClick.AddListener({this, &ToggleButton::OnClick});
}

Engine::Button& ToggleButton::GetButton() {
    // Looked up on first use, so SetInteractable doesn't depend on OnCreated having run.
    if (!button) button = GetComponent<Engine::Button>();
    return *button;
}

void ToggleButton::OnClick() {
    isToggled = !isToggled;
    // The wired event runs before the code listeners, which get the flag as it stands afterwards.
    ToCurrentState();
    OnValueChanged.Raise(isToggled);
}

}  // namespace Kelmor
