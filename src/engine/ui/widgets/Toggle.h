#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class Toggle;

/// Lets only one of the toggles that name it be on.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

private:
    friend class Toggle;

    bool allowSwitchOff = false;  // Whether a click may leave them all off.
    Ref<Toggle> lastOn;
};

/// A control that each click switches on or off.
class Toggle : public Selectable, public ClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetOn(bool on) { Switch(on, true); }
    void SetOnSilently(bool on) { Switch(on, false); }

    /// Only for a real change. In a group, the toggle that goes off is heard first.
    WiredEventOf<bool> onValueChanged;

protected:
    void OnCreated() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void Switch(bool on, bool notify);
    void Show(bool notify);

    bool isOn = false;
    Ref<Object> checkmark;
    Ref<ToggleGroup> group;
};

}  // namespace Engine
