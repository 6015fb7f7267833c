#pragma once

#include "engine/reflect/WiredEvent.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/channel/responder/BaseChannelResponder.h"

namespace Orvex {

/// Responds to every raise of a channel of any kind.
class ChannelResponder : public ChannelResponderOf<BaseEventChannelSO> {
public:
    static void Describe(Engine::Type<ChannelResponder>& type);

    void PlayResponse() override { eventResponses.Invoke(); }

private:
    Engine::WiredEvent eventResponses;
};

}  // namespace Orvex
