#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class PointerTrigger;
}

namespace Orvex {
class FloatEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class ItemSO;
class PlayerDataSO;
class TweenButton;

/// The button that raises the barrier. While it is held a value climbs from 0 to 1, faster with the upgrade.
class TollGateControl : public Engine::Component {
public:
    static void Describe(Engine::Type<TollGateControl>& type);

    void EnableTollGateControl();
    void DisableTollGateControl();
    /// Lets the value follow the closing barrier. Ignored while the control is enabled.
    void UpdateSliderValue(float normalizedValue);

    void StartHold();
    void FinishHold();
    /// Per second.
    float GetIncreaseModifier() const;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void IncreaseSliderValue();
    void OnSliderValueChange(float value);
    void AutoReachOpenValue();
    void ShowCompletingValue(float value);

    Engine::Ref<TweenButton> holdAreaButton;
    Engine::Ref<Engine::PointerTrigger> holdAreaEventTrigger;
    float minValueToOpen = 1;  // From here it goes on by itself.
    float defaultIncreaseModifier = 0.1f;
    float upgradeIncreaseModifier = 1;
    Engine::Ref<ItemSO> upgradeItemSO;
    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Orvex::FloatEventChannelSO> onSliderValueChangeChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> enableTollGateControlChannel, disableTollGateControlChannel;
    Engine::WiredEvent onEnabled, onDisabled, onSliderFull, onStartHold, onEndHold;

    bool isEnabled = false;
    bool isHold = false;
    float currentHoldValue = 0;
};

}  // namespace Kelmor
