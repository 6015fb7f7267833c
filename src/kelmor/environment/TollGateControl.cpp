/*
 * Turns a held pointer into a climbing value and sends it out on a channel. Enabling starts from
 * zero; updates then add to the value while the pointer is down, until the threshold disables the
 * control and a tween covers what is left up to 1. The channel is also listened to, so that while
 * the control is disabled its value follows what others send.
 */
#include "kelmor/environment/TollGateControl.h"

#include "engine/core/Time.h"
#include "engine/input/PointerTrigger.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/inventory/ItemSO.h"
#include "kelmor/ui/button/TweenButton.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {

namespace {

constexpr float COMPLETION_TIME = 0.5f;  // seconds

}  // namespace

ENGINE_REGISTER(TollGateControl);

void TollGateControl::Describe(Engine::Type<TollGateControl>& type) {
    type.Required("holdAreaButton", &TollGateControl::holdAreaButton)
        .Required("holdAreaEventTrigger", &TollGateControl::holdAreaEventTrigger)
        .Field("minValueToOpen", &TollGateControl::minValueToOpen)
        .Field("defaultIncreaseModifier", &TollGateControl::defaultIncreaseModifier)
        .Field("upgradeIncreaseModifier", &TollGateControl::upgradeIncreaseModifier)
        .Field("upgradeItemSO", &TollGateControl::upgradeItemSO)
        .Required("playerDataSO", &TollGateControl::playerDataSO)
        .Required("onSliderValueChangeChannel", &TollGateControl::onSliderValueChangeChannel)
        .Required("enableTollGateControlChannel", &TollGateControl::enableTollGateControlChannel)
        .Required("disableTollGateControlChannel", &TollGateControl::disableTollGateControlChannel)
        .Field("onEnabled", &TollGateControl::onEnabled)
        .Field("onDisabled", &TollGateControl::onDisabled)
        .Field("onSliderFull", &TollGateControl::onSliderFull)
        .Field("onStartHold", &TollGateControl::onStartHold)
        .Field("onEndHold", &TollGateControl::onEndHold);
}

void TollGateControl::OnCreated() {
    using Engine::PointerAction, Engine::PointerEvent;
    holdAreaEventTrigger->On(PointerAction::Down).Add({this, [this](PointerEvent&) { StartHold(); }});
    holdAreaEventTrigger->On(PointerAction::Up).Add({this, [this](PointerEvent&) { FinishHold(); }});
    onSliderValueChangeChannel->RegisterListener({this, &TollGateControl::UpdateSliderValue});
    enableTollGateControlChannel->RegisterListener({this, &TollGateControl::EnableTollGateControl});
    disableTollGateControlChannel->RegisterListener({this, &TollGateControl::DisableTollGateControl});
    DisableTollGateControl();
}

void TollGateControl::OnUpdate() {
    if (isHold && isEnabled) IncreaseSliderValue();
}

void TollGateControl::EnableTollGateControl() {
    // A press made while the control was disabled still sets isHold, so it is cleared here and the
    // player has to press again.
    currentHoldValue = 0;
    isHold = false;
    isEnabled = true;
    onEnabled.Invoke();
    holdAreaButton->SetInteractable(true);
}

void TollGateControl::DisableTollGateControl() {
    isEnabled = false;
    onDisabled.Invoke();
    holdAreaButton->SetInteractable(false);
    holdAreaButton->TrySetNormalStateAnimation();
}

void TollGateControl::UpdateSliderValue(float normalizedValue) {
    // The control's own values come back through this listener. While enabled it is the source of
    // the value and must not be overwritten.
    if (!isEnabled) currentHoldValue = normalizedValue;
}

void TollGateControl::StartHold() {
    isHold = true;
    onStartHold.Invoke();
    holdAreaButton->TrySetSelectedStateAnimation();
}

void TollGateControl::FinishHold() {
    isHold = false;
    onEndHold.Invoke();
    holdAreaButton->TrySetNormalStateAnimation();
}

float TollGateControl::GetIncreaseModifier() const {
    // The upgrade item is optional; without one the default rate applies.
    const bool hasUpgrade = upgradeItemSO && playerDataSO->GetItemAmount(upgradeItemSO.Get()) > 0;
    return hasUpgrade ? upgradeIncreaseModifier : defaultIncreaseModifier;
}

void TollGateControl::IncreaseSliderValue() {
    // From 0 to 1 takes ten seconds at a rate of 0.1 and one second at a rate of 1, whatever the
    // frame rate.
    currentHoldValue += GetIncreaseModifier() * Engine::Time::Delta();
    OnSliderValueChange(currentHoldValue);
}

void TollGateControl::OnSliderValueChange(float value) {
    if (!isEnabled) return;
    // The value goes out before the threshold is tested, so listeners also get the one that
    // crosses it.
    onSliderValueChangeChannel->RaiseEvent(value);
    if (value >= minValueToOpen) AutoReachOpenValue();
}

void TollGateControl::AutoReachOpenValue() {
    // Disabling comes first, so that a pointer still held down adds nothing while the tween runs.
    DisableTollGateControl();
    onSliderFull.Invoke();
    // With a threshold of 0.8 the tween runs from about 0.8 to 1 in half a second. With a
    // threshold of 1 the value is already there and no tween is needed.
    if (currentHoldValue < 1)
        Engine::Tweens::Value(currentHoldValue, 1, COMPLETION_TIME, {this, &TollGateControl::ShowCompletingValue});
}

void TollGateControl::ShowCompletingValue(float value) {
    currentHoldValue = value;
    onSliderValueChangeChannel->RaiseEvent(value);
}

}  // namespace Kelmor
