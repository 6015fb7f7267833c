#pragma once

#include <string>

#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// A channel whose raises carry a text.
class StringEventChannelSO : public TypedEventChannelSO<std::string> {
public:
    static void Describe(Engine::Type<StringEventChannelSO>& type);
};

}  // namespace Orvex
