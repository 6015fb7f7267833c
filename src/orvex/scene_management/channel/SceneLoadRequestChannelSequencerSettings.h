#pragma once

#include <vector>

#include "orvex/channel/sequencer/BaseChannelSequencerSettings.h"

namespace Orvex {

class SceneLoadRequestEventChannelSO;
struct SceneLoadRequest;

/// Queues scene requests. The next one starts when the scene loader has run the callback of the one before.
class SceneLoadRequestChannelSequencerSettings : public BaseChannelSequencerSettings {
public:
    static void Describe(Engine::Type<SceneLoadRequestChannelSequencerSettings>& type);

    void RegisterListener() override;
    void RemoveListener() override;

private:
    void AddToEventQueue(const SceneLoadRequest& request);

    std::vector<Engine::Ref<SceneLoadRequestEventChannelSO>> queueChannelList;
    Engine::Ref<SceneLoadRequestEventChannelSO> invokeChannel;
};

}  // namespace Orvex
