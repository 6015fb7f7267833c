#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/offense/inspection/CheckingType.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Orvex {
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// Pulses a holder to show that it can be tapped.
class OffenseHolderHighlightController : public Engine::Component {
public:
    static void Describe(Engine::Type<OffenseHolderHighlightController>& type);

    /// Only while its mode is on.
    void TriggerHighlight();
    void StopAnimation();

    // For the events of the pulse's clip.
    void OnHighlightStart() const;
    void OnHighlightEnd() const;

    /// Its holder replaces this with its own.
    CheckingType checkingType = CheckingType::All;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Orvex::VoidEventChannelSO> triggerHighlightChannel;
    std::vector<Engine::Ref<Orvex::VoidEventChannelSO>> onStartHighlightChannels, onFinishHighlightChannels;
};

}  // namespace Kelmor
