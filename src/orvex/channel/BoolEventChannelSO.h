#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// A channel whose raises carry a switch.
class BoolEventChannelSO : public TypedEventChannelSO<bool> {
public:
    static void Describe(Engine::Type<BoolEventChannelSO>& type);
};

}  // namespace Orvex
