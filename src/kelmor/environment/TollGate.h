#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Orvex {
class FloatEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// The barrier's arm. It follows the control's value up, says when it is open, and comes down by an animation. Values
/// run from 0, down, to 1, up.
class TollGate : public Engine::Component {
public:
    static constexpr float TOLL_CLOSE_ROTATION = 360;
    static constexpr float TOLL_OPEN_ROTATION = 270;

    static void Describe(Engine::Type<TollGate>& type);

    void OnTollGateControlEnabled();
    void UpdateTollGateRotation(float normalizedOpenValue);
    /// Does nothing unless the barrier is up.
    void CloseTollGate();
    void ResetTollGate() { targetNormalizedOpenValue = 0; }

private:
    void OnCreated() override;
    void OnFixedUpdate() override;

    Engine::Routine ReportClosing();
    float OpenValueOfArm() const;

    Engine::Ref<Engine::Transform> tollGateTransform;
    Engine::Ref<Engine::Animator> animator;  // Enabled only while the arm is up or closing.
    std::string closeTrigger = "CloseGate";
    Engine::Ref<Orvex::FloatEventChannelSO> tollGateControlValueChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> tollGateControlEnabledChannel, tollGateOpenedChannel, closeTollGateChannel;

    float targetNormalizedOpenValue = 0;
    bool isControlable = false;
};

}  // namespace Kelmor
