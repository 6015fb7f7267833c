#pragma once

#include <string>

#include "orvex/channel/sequencer/EventChannelSequencer.h"

namespace Orvex {

/// One kind of request that a sequencer queues. It listens on its queue channels, passes each request it hears to
/// `Enqueue`, and performs it on its invoke channel when its turn comes.
class BaseChannelSequencerSettings : public Engine::Tracked {
public:
    static void Describe(Engine::Type<BaseChannelSequencerSettings>& type);

    void Initialize(EventChannelSequencer& channelSequencer) { sequencer = &channelSequencer; }
    virtual void RegisterListener() = 0;
    virtual void RemoveListener() = 0;

protected:
    void Enqueue(EventChannelSequencer::Action action) const;

    /// The completion to hand to whoever performs a request: it calls the requester's `callback`, then `finish`, and
    /// does so even when the callback throws.
    static Engine::Callback<> CallBackThenFinish(Engine::Callback<> callback, Engine::Callback<> finish);

private:
    std::string notes;  // The name of every request that it queues.
    Engine::Ref<EventChannelSequencer> sequencer;
};

}  // namespace Orvex
