#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "orvex/channel/sequencer/BaseChannelSequencerSettings.h"

namespace Orvex {

class FadeEventChannelSO;

/// Queues fades. The next one starts when the callback of the one before has returned.
class FadeChannelSequencerSettings : public BaseChannelSequencerSettings {
public:
    static void Describe(Engine::Type<FadeChannelSequencerSettings>& type);

    void RegisterListener() override;
    void RemoveListener() override;

private:
    void AddToEventQueue(float duration, Engine::Color targetColor, Engine::Callback<> callback);

    std::vector<Engine::Ref<FadeEventChannelSO>> queueChannelList;
    Engine::Ref<FadeEventChannelSO> invokeChannel;
};

}  // namespace Orvex
