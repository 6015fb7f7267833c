#pragma once

#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "kelmor/cashier/CashUIAnimationParameters.h"
#include "kelmor/diary/sticker/BaseDecorationEntry.h"

namespace Engine {
class PointerTrigger;
struct PointerEvent;
}  // namespace Engine

namespace Kelmor {

class SendToTopUIBehaviour;

/// A sticker that can be moved and turned. It turns in steps, to face the pointer, or the way the pointer moves.
class DecorationEntry : public BaseDecorationEntry {
public:
    static void Describe(Engine::Type<DecorationEntry>& type);

    using BaseDecorationEntry::SetDecoration;
    void SetDecoration(const DiaryDecorationData& placement) override;
    void SetActiveBehaviour(bool wantsActive) override;
    DecorationDragBehaviour* GetDragBehaviour() const override { return dragBehaviour.Get(); }

    virtual std::string GetUserInputText() const { return {}; }
    /// Where it lies now.
    std::shared_ptr<DiaryDecorationData> GetDecorationData() const;

    /// Leaves its area at once, and flies over everything to a world position. A press on it ends the flight.
    void FlyTo(Engine::Vec2 target, const CashUIAnimationParameters& parameters, Engine::Callback<> onLanded);
    /// Puts it down at a world position.
    void Land(Engine::Vec2 position, Engine::Object& parent);

protected:
    void OnCreated() override;
    void OnUpdate() override;

    /// Says whether it lies in the tray or on a page.
    virtual void InvokeDropPositionEvent();
    virtual void ShowRotateGizmo();
    virtual void HideRotateGizmo();
    // Each does nothing unless the sticker turns in that way.
    virtual void StartRotateWithPosition(Engine::Vec2 position);
    virtual void StartRotateWithDelta(Engine::Vec2 delta);
    virtual void RotateDecoration();

private:
    void RegisterMobileRotateEvents();
    void OnPickUpCallback();
    void OnDropCallback();
    void OnInvalidDropCallback(Engine::Vec2);
    void Lift();
    Engine::Object& ParentArea() const;

    void TurnTowards(Engine::Vec2 position, float startAngle);
    void StartRotateMobile(Engine::PointerEvent& event);
    void BeginRotate();
    void FinishRotate();

    Engine::Ref<DecorationDragBehaviour> dragBehaviour;
    Engine::Ref<SendToTopUIBehaviour> sendToTopBehaviour;
    CashUIAnimationParameters returnDragMoveParameter{.moveDuration = 0.2f};
    bool freeRotation = true;
    bool rotateWithPosition = true;
    float rotationAngle = -45;   // Degrees, of one step.
    float rotationSpeed = 2.5f;  // The share of the way to the drag's direction, per second.
    Engine::Ref<Engine::Object> rotateGizmoObject;
    Engine::Ref<Engine::PointerTrigger> mobileRotateTrigger;
    float mobileRotateStartAngle = 0;
    Engine::WiredEvent onPickupEvent, onDropOnWindow, onDropOnJournal, onStartRotate, onFinishRotate;

    Engine::Vec2 originalPosition{0};  // In the world, where it was picked up.
    Engine::Tween flight;
    Engine::Ref<Engine::Transform> flightArea;
    bool startRotate = false;
    float currentAngle = 0, targetAngle = 0;
};

}  // namespace Kelmor
