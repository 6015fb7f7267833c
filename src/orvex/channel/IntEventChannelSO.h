#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// A channel whose raises carry a whole number.
class IntEventChannelSO : public TypedEventChannelSO<int> {
public:
    static void Describe(Engine::Type<IntEventChannelSO>& type);
};

}  // namespace Orvex
