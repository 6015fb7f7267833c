#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Graphic;
struct PointerEvent;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class BlinkUIBehaviour;
class CashContainer;
class CashDragBehaviour;
class CashSO;
class DragAreaUIBehaviour;
class OffenseData;
class OffenseHolder;
struct CashUIAnimationParameters;

/// One note or coin on the desk. The container that holds it sets the callbacks, and so decides what a gesture means.
class CashUI : public Engine::Component {
public:
    static void Describe(Engine::Type<CashUI>& type);

    /// With an offence it is counterfeit.
    void SetMoneyUI(CashSO& denomination, CashContainer& origin, OffenseData* offenseData);
    void SetCurrentContainer(CashContainer& container);

    CashSO& GetCashSO() const { return *cashSO; }
    bool Is(const CashSO& denomination) const { return cashSO == &denomination; }
    float GetValue() const;
    CashContainer* GetOriginContainer() const { return originContainer.Get(); }
    CashContainer* GetCurrentContainer() const { return currentContainer.Get(); }
    CashDragBehaviour& GetDragBehaviour() const { return *cashDragBehaviour; }
    bool IsCounterfeit() const;
    bool IsSourceDriver() const;

    // What the player may do with it. In flight it cannot be touched, whatever these say.
    void ToggleInteractable(bool interactable);
    void SetDraggable(bool draggable);
    void SetButtonEnable(bool enable);
    /// For the notes of the till and the wallet, which stay put and only report the gesture.
    void DisableDragMovement(bool disable) const;
    void PrepareDrag(DragAreaUIBehaviour& dragArea) const;

    /// Replaces any flight that it is on, whose callback is then never called.
    void AnimateCash(Engine::Vec2 targetWorldPosition, const CashUIAnimationParameters& parameters,
                     Engine::Callback<> onFinishCallback);
    bool IsFlying() const { return flight.IsActive(); }
    bool IsAtRest() const;
    /// In the world: where it lies, or is about to land.
    Engine::Vec2 GetRestingPosition() const;

    /// Has its container let go of it.
    void DragOutFromPanel() { onDraggedOutCallback(*this); }

    void BlinkDriverMoney() const;
    void StopBlinkOriginalMoney() const;

    Engine::Callback<CashUI&> onClickCallback, onPickedUpCallback, onDraggedOutCallback;
    /// With the world position that it was picked up from.
    Engine::Callback<CashUI&, Engine::Vec2> onInvalidDropCallback;
    Engine::Callback<Engine::PointerEvent&, CashSO&> onInitializePotentialDragCallback, onBeginDragCallback;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnClickButton();
    void OnOffenseModeSetActive(bool isActive);
    void PassOnDrag(const Engine::Callback<Engine::PointerEvent&, CashSO&>& callback,
                    Engine::PointerEvent& event) const;
    bool IsUnderInspection() const { return isOffenseModeActive && isOffenseCheckable; }
    void ApplySwitches() const;

    Engine::Ref<CashSO> cashSO;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Graphic> additiveCashImage;  // Shown while the button is enabled.
    Engine::Ref<Engine::Graphic> legalCashIcon;      // What a counterfeit lacks.
    Engine::Ref<CashDragBehaviour> cashDragBehaviour;
    Engine::Ref<OffenseHolder> offenseHolder;
    Engine::Ref<BlinkUIBehaviour> blinkUIBehaviour;
    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveOffenseChannel;
    Engine::WiredEvent onLanded;

    Engine::Ref<CashContainer> originContainer, currentContainer;
    Engine::Tween flight;
    Engine::Vec2 flightTarget;  // In its parent.
    bool isInteractable = true;
    bool isDraggable = true;
    bool isButtonEnabled = true;
    bool isOffenseModeActive = false;
    bool isOffenseCheckable = false;
};

}  // namespace Kelmor
