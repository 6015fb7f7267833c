#include "engine/ui/widgets/Toggle.h"

#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(Toggle);
ENGINE_REGISTER(ToggleGroup);

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Action("SetOn", &Toggle::SetOn)
        .Action("SetOnSilently", &Toggle::SetOnSilently);
}

void Toggle::OnCreated() {
    Selectable::OnCreated();
    Show(false);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (Accepts(event) && !mustStayOn) SetOn(!isOn);
}

void Toggle::Switch(bool on, bool notify) {
    if (std::exchange(isOn, on) == on) return;
    Show(notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::Show(bool notify) {
    if (checkmark) checkmark->SetActive(isOn);
    if (!isOn || !group) return;
    const Ref<Toggle> previous = std::exchange(group->lastOn, this);
    if (previous && previous != this) previous->Switch(false, notify);
}

}  // namespace Engine
