#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

class DaySO;

/// A channel whose raises carry a day.
class DayEventChannelSO : public Orvex::TypedEventChannelSO<DaySO*> {};

}  // namespace Kelmor
