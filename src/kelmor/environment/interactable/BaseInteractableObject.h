#pragma once

#include "engine/input/PointerTrigger.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Orvex {
class BaseEventChannelSO;
class BoolEventChannelSO;
class EventTriggerCursorDetector;
}  // namespace Orvex

namespace Kelmor {

/// Something in the booth that answers the pointer, and can be switched off. A subclass gives its two looks.
class BaseInteractableObject : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseInteractableObject>& type);

    /// Also shows the look that now fits.
    void SetActive(bool active);
    /// A second switch, which leaves the look as it is.
    void SetBehaviorActive(bool active) { isBehaviorActive = active; }
    /// While held, it stays hovered when the pointer leaves.
    void SetHoldHoverState(bool hold);
    bool IsActive() const { return isActive && GetObject().IsActive(); }
    bool IsActiveAndEnabled() const { return IsActive() && isBehaviorActive; }

    void AddEvent(Engine::PointerAction eventID, Engine::Callback<Engine::PointerEvent&> callback);
    virtual void OnClick();
    void HoverState();
    void UnhoverState();

    Engine::WiredEvent onNormalEvent, onHoverEvent, onClickEvent;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    virtual void OnHover() = 0;
    virtual void OnUnhover() = 0;

private:
    void SetPointerOver(bool isOver);

    Engine::Ref<Engine::PointerTrigger> eventTrigger;  // Unless given, that of its own object.
    Engine::Ref<Orvex::BaseEventChannelSO> onClickChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> setActiveChannel;
    bool showDebug = false;

    bool isActive = true;
    bool isBehaviorActive = true;
    bool isHoldHoverState = false;
    bool isPointerOver = false;
    Engine::Ref<Orvex::EventTriggerCursorDetector> cursorDetector;
};

}  // namespace Kelmor
