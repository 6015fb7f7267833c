#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/render/Raycast.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// The lamp in the player's hand. It follows the pointer and lights the front-most note under its spot. It must not lie
/// inside the window, since it is still switching off when that has closed.
class UVFlashLight : public Engine::Component {
public:
    static void Describe(Engine::Type<UVFlashLight>& type);

    /// Whether any lamp is on.
    static bool IsActive();

    void TurnOn();
    void TurnOff();
    void SetFlashlightActive(bool isActive) { isActive ? TurnOn() : TurnOff(); }
    // For a pause, through which it stays on.
    void HideFlashlight() const;
    void ShowFlashlight();

protected:
    void OnCreated() override;
    void OnEnabled() override { FollowPointer(); }
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void FollowPointer() const;
    void LightFrontNote();
    void UpdateDirection() const;
    void SetAlpha(float alpha) const;
    Engine::Routine TurnOffRoutine();

    Engine::Ref<Engine::Transform> detectionRect;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Orvex::BaseEventChannelSO> pauseGameChannel, resumeGameChannel;
    Engine::Ease showTweenType = Engine::Ease::OutSine;
    // Seconds.
    float showTweenDuration = 0.3f;
    float turnOnDuration = 1;
    float turnOffDelay = 0.1f;
    float turnOffDuration = 1;
    Engine::WiredEvent onUVTurnOn, onUVTurnOnComplete, onUVPrepareTurnOff, onUVTurnOff;

    Engine::RoutineHandle switching;
    Engine::Tween fadeIn;
    std::vector<Engine::RaycastHit> hits;  // A member only to keep its memory.
};

}  // namespace Kelmor
