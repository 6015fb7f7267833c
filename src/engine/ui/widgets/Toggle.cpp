/*
 * Keeps an on/off flag that accepted clicks and code change through Switch, which updates the
 * checkmark before it tells listeners.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Action("SetOn", &Toggle::SetOn)
        .Action("SetOnSilently", &Toggle::SetOnSilently);
}

void Toggle::OnCreated() {
    // The base finds the graphic to tint; Show then fits the checkmark to the initial flag.
    Selectable::OnCreated();
    Show();
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) SetOn(!isOn);
}

void Toggle::Switch(bool on, bool notify) {
    // The flag is already new when listeners run, and setting the same value again ends here.
    if (std::exchange(isOn, on) == on) return;
    Show();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::Show() {
    if (checkmark) checkmark->SetActive(isOn);
}

}  // namespace Engine
