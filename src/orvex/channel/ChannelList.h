#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// Channels that one listener hears alike.
template <class Channel = BaseEventChannelSO>
using ChannelList = std::vector<Engine::Ref<Channel>>;

template <class Channel, class Listener>
void RegisterOnAll(const ChannelList<Channel>& channels, const Listener& listener) {
    for (const auto& channel : channels) channel->RegisterListener(listener);
}

template <class Channel, class Listener>
void RemoveFromAll(const ChannelList<Channel>& channels, const Listener& listener) {
    for (const auto& channel : channels) channel->RemoveListener(listener);
}

}  // namespace Orvex
