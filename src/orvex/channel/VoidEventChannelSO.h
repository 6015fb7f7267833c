#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// A channel whose raises carry nothing.
class VoidEventChannelSO : public BaseEventChannelSO {};

}  // namespace Orvex
