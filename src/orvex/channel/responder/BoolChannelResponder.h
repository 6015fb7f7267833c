#pragma once

#include "engine/reflect/WiredEvent.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/responder/BaseChannelResponder.h"

namespace Orvex {

/// Responds to true with one event and to false with another.
class BoolChannelResponder : public ChannelResponderOf<BoolEventChannelSO, bool> {
public:
    static void Describe(Engine::Type<BoolChannelResponder>& type);

    void PlayResponse(const bool& isActive) override;

private:
    bool invertResponse = false;
    Engine::WiredEvent onTrueRespond;
    Engine::WiredEvent onFalseRespond;
};

}  // namespace Orvex
