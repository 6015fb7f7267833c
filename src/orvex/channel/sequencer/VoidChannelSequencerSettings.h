#pragma once

#include <vector>

#include "orvex/channel/sequencer/BaseChannelSequencerSettings.h"

namespace Orvex {

class VoidEventChannelSO;

/// Queues plain raises. A request is over as soon as the listeners of the invoke channel have returned.
class VoidChannelSequencerSettings : public BaseChannelSequencerSettings {
public:
    static void Describe(Engine::Type<VoidChannelSequencerSettings>& type);

    void RegisterListener() override;
    void RemoveListener() override;

private:
    void AddToEventQueue();

    std::vector<Engine::Ref<VoidEventChannelSO>> queueChannelList;
    Engine::Ref<VoidEventChannelSO> invokeChannel;
};

}  // namespace Orvex
