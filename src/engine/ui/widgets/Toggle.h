#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// A control that each click switches on or off.
class Toggle : public Selectable, public ClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetOn(bool on) { Switch(on, true); }
    void SetOnSilently(bool on) { Switch(on, false); }

    /// Only for a real change.
    WiredEventOf<bool> onValueChanged;

protected:
    void OnCreated() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void Switch(bool on, bool notify);
    void Show();

    bool isOn = false;
    Ref<Object> checkmark;
};

}  // namespace Engine
