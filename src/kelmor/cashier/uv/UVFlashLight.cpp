/*
 * Keeps the lit lamp in one shared slot, and that slot, not the object's active flag, decides
 * whether a lamp counts as on. Switching changes the slot at once and leaves the later events to a
 * routine; both directions share one routine handle, so a new switch cancels what the last still
 * had pending. While lit, the lamp moves to the pointer each frame and then casts from its spot.
 */
#include "kelmor/cashier/uv/UVFlashLight.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "kelmor/cashier/uv/CashLegalBlocker.h"
#include "kelmor/cashier/uv/CashLegalIndicator.h"
#include "kelmor/setting/GameSettingManager.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {
namespace {

/// Weak, so that a lamp that goes with its scene is off.
Engine::Ref<UVFlashLight>& LitLamp() {
    // The type is local, so no other code can name this service and reach the slot past LitLamp().
    struct Shared {
        Engine::Ref<UVFlashLight> lamp;
    };
    return Engine::Service<Shared>().lamp;
}

}  // namespace

ENGINE_REGISTER(UVFlashLight);

void UVFlashLight::Describe(Engine::Type<UVFlashLight>& type) {
    type.Required("detectionRect", &UVFlashLight::detectionRect)
        .Required("canvasGroup", &UVFlashLight::canvasGroup)
        .Required("pauseGameChannel", &UVFlashLight::pauseGameChannel)
        .Required("resumeGameChannel", &UVFlashLight::resumeGameChannel)
        .Field("showTweenType", &UVFlashLight::showTweenType)
        .Field("showTweenDuration", &UVFlashLight::showTweenDuration)
        .Field("turnOnDuration", &UVFlashLight::turnOnDuration)
        .Field("turnOffDelay", &UVFlashLight::turnOffDelay)
        .Field("turnOffDuration", &UVFlashLight::turnOffDuration)
        .Field("onUVTurnOn", &UVFlashLight::onUVTurnOn)
        .Field("onUVTurnOnComplete", &UVFlashLight::onUVTurnOnComplete)
        .Field("onUVPrepareTurnOff", &UVFlashLight::onUVPrepareTurnOff)
        .Field("onUVTurnOff", &UVFlashLight::onUVTurnOff);
}

bool UVFlashLight::IsActive() {
    return static_cast<bool>(LitLamp());
}

void UVFlashLight::TurnOn() {
    GetObject().SetActive(true);
    // This comes before the check so that a lit lamp hidden by a pause shows again, without its
    // turn-on events being repeated.
    SetAlpha(1);
    if (IsActive()) return;

    LitLamp() = this;
    // A routine still switching off would deactivate the object under the lit lamp. With the
    // default times that happens 1.1 seconds after TurnOff, so a TurnOn at 0.5 seconds must stop
    // it.
    switching.Stop();
    UpdateDirection();
    onUVTurnOn.Invoke();
    switching =
        StartRoutine(Orvex::Utils::WaitRoutine(turnOnDuration, {this, [this] { onUVTurnOnComplete.Invoke(); }}));
}

void UVFlashLight::TurnOff() {
    SetAlpha(0);
    if (!IsActive()) return;

    // Cleared before the events, so their listeners already find IsActive() false.
    LitLamp() = nullptr;
    switching.Stop();
    onUVPrepareTurnOff.Invoke();
    if (GetObject().IsActive()) {
        switching = StartRoutine(TurnOffRoutine());
    } else {
        // Its scene is going, as when the game is left while the desk closes: there is nothing to see switch off.
        onUVTurnOff.Invoke();
        GetObject().SetActive(false);
    }
}

void UVFlashLight::HideFlashlight() const {
    SetAlpha(0);
}

void UVFlashLight::ShowFlashlight() {
    // Hiding sets exactly 0, so a resume leaves a visible or half-faded lamp alone.
    if (!IsActive() || canvasGroup->Alpha() != 0) return;
    UpdateDirection();
    fadeIn = Engine::Tweens::Fade(*canvasGroup, 1, showTweenDuration).SetEase(showTweenType);
}

void UVFlashLight::OnCreated() {
    pauseGameChannel->RegisterListener({this, &UVFlashLight::HideFlashlight});
    resumeGameChannel->RegisterListener({this, &UVFlashLight::ShowFlashlight});
}

void UVFlashLight::OnUpdate() {
    if (!IsActive()) return;
    FollowPointer();
    LightFrontNote();
}

void UVFlashLight::OnDestroyed() {
    pauseGameChannel->RemoveListener({this, &UVFlashLight::HideFlashlight});
    resumeGameChannel->RemoveListener({this, &UVFlashLight::ShowFlashlight});
}

void UVFlashLight::FollowPointer() const {
    GetTransform().SetWorldPosition(Engine::Service<Engine::Input>().PointerPosition());
}

void UVFlashLight::LightFrontNote() {
    Engine::RaycastAll(detectionRect->WorldPosition(), hits);
    for (const Engine::RaycastHit& hit : hits) {
        // A hit with neither component lets the light through to the next. Parents are searched
        // for the note, so any part of it counts, but a blocker must sit on the hit object itself.
        if (auto* note = hit.object->GetComponentInParents<CashLegalIndicator>()) {
            return note->UpdateState(Engine::Time::Delta());
        }
        if (hit.object->GetComponent<CashLegalBlocker>()) return;
    }
}

void UVFlashLight::UpdateDirection() const {
    const Engine::Vec2 scale = GetTransform().LocalScale();
    const float side = GameSettingManager::IsUvDirectionLeft() ? 1 : -1;
    // The sign is set on the absolute value, so repeated calls do not flip it back: -0.8 and 0.8
    // both give 0.8 for left and -0.8 for right.
    GetTransform().SetLocalScale({side * std::abs(scale.x), scale.y});
}

void UVFlashLight::SetAlpha(float alpha) const {
    // A fade still running would overwrite the alpha set here.
    fadeIn.Kill();
    canvasGroup->SetAlpha(alpha);
}

Engine::Routine UVFlashLight::TurnOffRoutine() {
    if (turnOffDelay > 0) co_await Engine::Wait::Seconds(turnOffDelay);
    onUVTurnOff.Invoke();
    co_await Engine::Wait::Seconds(turnOffDuration);
    GetObject().SetActive(false);
}

}  // namespace Kelmor
