#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

class NewspaperSO;

/// A channel whose raises carry a newspaper.
class NewsEventChannelSO : public Orvex::TypedEventChannelSO<NewspaperSO*> {};

}  // namespace Kelmor
