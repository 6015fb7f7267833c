#pragma once

#include "engine/core/Event.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelmor {

/// An on-or-off state that each click flips, with one pair of events for an animated change and one for an instant one.
class ToggleButton : public Engine::Component {
public:
    static void Describe(Engine::Type<ToggleButton>& type);

    bool GetIsToggled() const { return isToggled; }
    /// Does nothing when the state is that already.
    void SetIsToggled(bool isOn, bool isInstant);
    /// Invokes the instant event even when nothing changes.
    void InstantState(bool isOn);
    /// Invokes the animated event of the present state.
    void ToCurrentState() const { (isToggled ? onToggleOn : onToggleOff).Invoke(); }
    void SetInteractable(bool interactable, bool isInstant);

    /// Only after a click.
    Engine::Event<bool> OnValueChanged;

protected:
    void OnCreated() override;

private:
    Engine::Button& GetButton();
    void OnClick();

    Engine::Ref<Engine::Button> button;  // By default the one beside it.
    bool isToggled = false;
    Engine::WiredEvent onToggleOn, onToggleOff;
    Engine::WiredEvent onInstantOn, onInstantOff;
};

}  // namespace Kelmor
