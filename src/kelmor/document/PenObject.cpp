/*
 * Keeps an object on the pointer with each update, and hides it by its alpha, not by deactivation,
 * while the game is paused. The two channels drive the hiding and the showing from creation to
 * destruction.
 */
#include "kelmor/document/PenObject.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(PenObject);

void PenObject::Describe(Engine::Type<PenObject>& type) {
    type.Required("pauseGameChannel", &PenObject::pauseGameChannel)
        .Required("resumeGameChannel", &PenObject::resumeGameChannel)
        .Required("canvasGroup", &PenObject::canvasGroup)
        .Field("showTweenDuration", &PenObject::showTweenDuration)
        .Field("showTweenType", &PenObject::showTweenType);
}

void PenObject::SetActiveness(bool isActive) {
    // Moved first, so that it does not appear where it was last put down.
    MoveToPointer();
    GetObject().SetActive(isActive);
}

void PenObject::ShowPenObject() {
    // Only a fully hidden pen fades in; at another alpha, such as 0.4 in mid-fade, the call
    // changes nothing.
    if (canvasGroup->Alpha() != 0) return;
    MoveToPointer();
    fadeIn = Engine::Tweens::Fade(*canvasGroup, 1, showTweenDuration).SetEase(showTweenType);
}

void PenObject::HidePenObject() {
    // A fade still running would raise the alpha again after it is set to 0.
    fadeIn.Kill();
    canvasGroup->SetAlpha(0);
}

void PenObject::OnCreated() {
    pauseGameChannel->RegisterListener({this, &PenObject::HidePenObject});
    resumeGameChannel->RegisterListener({this, &PenObject::ShowPenObject});
}

void PenObject::OnDestroyed() {
    pauseGameChannel->RemoveListener({this, &PenObject::HidePenObject});
    resumeGameChannel->RemoveListener({this, &PenObject::ShowPenObject});
}

void PenObject::MoveToPointer() {
    GetTransform().SetWorldPosition(Engine::Service<Engine::Input>().PointerPosition());
}

}  // namespace Kelmor
