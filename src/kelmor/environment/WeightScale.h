#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "kelmor/dialog_system/balloon/DialogBallonType.h"
#include "orvex/utility/value/Pair.h"

namespace Engine {
class Text;
}

namespace Orvex {
class VoidEventChannelSO;
}

namespace Kelmor {

class GameManager;
class OffenseHolder;

/// The weigh-bridge's display, which is also evidence. It shows a car's weight while the car stands on the bridge.
class WeightScale : public Engine::Component {
public:
    static void Describe(Engine::Type<WeightScale>& type);

    void Initialize();
    /// Also forgets the last car's evidence.
    void ResetWeight();
    void OnCarEnter() { After(delayEnterPerTypeList, {this, &WeightScale::SetCurrentCarWeight}); }
    void OnCarSuccess() { After(delaySuccessPerTypeList, {this, &WeightScale::AnimateToZero}); }
    void OnCarReject() { After(delayRejectPerTypeList, {this, &WeightScale::AnimateToZero}); }

    void SetCurrentCarWeight();
    void AnimateWeight(float targetWeight);
    void SetWeight(float weight);

private:
    /// Seconds by seat height. One that is not listed takes no time.
    using Times = std::vector<Orvex::Pair<DialogBallonType, float>>;

    void OnCreated() override;

    void AnimateToZero() { AnimateWeight(0); }
    void After(const Times& delays, Engine::Callback<> callback);
    float GetDuration() const { return GetDelay(animationDurationPerTypeList); }
    float GetDelay(const Times& times) const;

    Engine::Ref<OffenseHolder> offenseHolder;
    Engine::Ref<Engine::Text> weightText;
    bool showUnit = true;
    std::string weightUnit = "KG";
    bool showWhenZero = true;
    Engine::Ease animationEase = Engine::DEFAULT_EASE;
    Times animationDurationPerTypeList, delayEnterPerTypeList, delaySuccessPerTypeList, delayRejectPerTypeList;
    Engine::Ref<Orvex::VoidEventChannelSO> onGameManagerInitializeChannel, onStartActivityChannel, onCarEnterChannel,
        onOpenGateChannel, onCarStartTurnAroundChannel;

    Engine::Ref<GameManager> gameManager;
    float currentWeight = 0;  // What the display last set out for.
};

}  // namespace Kelmor
