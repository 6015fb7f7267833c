/*
 * Raises the barrier's arm by value and lowers it by animation. While control is enabled, values
 * from the channel are stored and applied in the fixed update; full height ends control, turns the
 * animator on and announces the opening. A close request then lets the animator move the arm,
 * while a routine reads its angle back and reports it on the same value channel.
 */
#include "kelmor/environment/TollGate.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/utility/AnimatorUtils.h"

namespace Kelmor {

ENGINE_REGISTER(TollGate);

void TollGate::Describe(Engine::Type<TollGate>& type) {
    type.Required("tollGateTransform", &TollGate::tollGateTransform)
        .Required("animator", &TollGate::animator)
        .Field("closeTrigger", &TollGate::closeTrigger)
        .Required("tollGateControlValueChannel", &TollGate::tollGateControlValueChannel)
        .Required("tollGateControlEnabledChannel", &TollGate::tollGateControlEnabledChannel)
        .Required("tollGateOpenedChannel", &TollGate::tollGateOpenedChannel)
        .Required("closeTollGateChannel", &TollGate::closeTollGateChannel)
        .Action("ResetTollGate", &TollGate::ResetTollGate);
}

void TollGate::OnCreated() {
    tollGateControlValueChannel->RegisterListener({this, &TollGate::UpdateTollGateRotation});
    tollGateControlEnabledChannel->RegisterListener({this, &TollGate::OnTollGateControlEnabled});
    closeTollGateChannel->RegisterListener({this, &TollGate::CloseTollGate});
    Orvex::AnimatorUtils::DisableAnimator(animator);
}

void TollGate::OnTollGateControlEnabled() {
    Orvex::AnimatorUtils::DisableAnimator(animator);
    isControlable = true;
    ResetTollGate();
}

void TollGate::UpdateTollGateRotation(float normalizedOpenValue) {
    if (isControlable) targetNormalizedOpenValue = normalizedOpenValue;
}

void TollGate::OnFixedUpdate() {
    if (!isControlable) return;
    // Half open, 0.5, gives 315 degrees, midway between 360 and 270.
    const float value = Engine::Clamp01(targetNormalizedOpenValue);
    tollGateTransform->SetLocalRotation(Engine::Lerp(TOLL_CLOSE_ROTATION, TOLL_OPEN_ROTATION, value));
    if (value < 1) return;

    // With control off, UpdateTollGateRotation ignores the values that ReportClosing later raises
    // on the shared channel.
    isControlable = false;
    Orvex::AnimatorUtils::EnableAnimator(animator);
    ResetTollGate();
    tollGateOpenedChannel->RaiseEvent();
}

void TollGate::CloseTollGate() {
    // An enabled animator doubles as the sign that the arm has reached the top.
    if (!animator->IsEnabled()) return;
    tollGateTransform->SetLocalRotation(TOLL_OPEN_ROTATION);
    Orvex::AnimatorUtils::TriggerParameter(animator, closeTrigger);
    StartRoutine(ReportClosing());
}

Engine::Routine TollGate::ReportClosing() {
    while (true) {
        const float value = OpenValueOfArm();
        tollGateControlValueChannel->RaiseEvent(value);
        if (value <= 0) break;
        co_await Engine::Wait::NextFrame();
    }
    Orvex::AnimatorUtils::DisableAnimator(animator);
    tollGateTransform->SetLocalRotation(TOLL_CLOSE_ROTATION);
    tollGateControlValueChannel->RaiseEvent(0.0f);
}

float TollGate::OpenValueOfArm() const {
    const float angle = tollGateTransform->LocalRotation();
    // Taken as an angle, 0 would give 360 / 90 = 4, clamped to 1, so a closed arm would count as
    // open and ReportClosing would go on.
    if (angle == 0) return 0;  // A full turn reads back as none.
    return Engine::Clamp01((TOLL_CLOSE_ROTATION - angle) / (TOLL_CLOSE_ROTATION - TOLL_OPEN_ROTATION));
}

}  // namespace Kelmor
