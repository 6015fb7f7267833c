/*
 * Turns each raise on a listened channel into a request that raises the invoke channel when its
 * turn comes. Raises are not merged, so two in a row give two requests.
 */
#include "orvex/channel/sequencer/VoidChannelSequencerSettings.h"

#include "engine/reflect/Type.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Orvex {

ENGINE_REGISTER(VoidChannelSequencerSettings);

void VoidChannelSequencerSettings::Describe(Engine::Type<VoidChannelSequencerSettings>& type) {
    type.Base<BaseChannelSequencerSettings>()
        .Required("queueChannelList", &VoidChannelSequencerSettings::queueChannelList)
        .Required("invokeChannel", &VoidChannelSequencerSettings::invokeChannel);
}

void VoidChannelSequencerSettings::RegisterListener() {
    for (const auto& channel : queueChannelList) {
        if (channel) channel->RegisterListener({this, &VoidChannelSequencerSettings::AddToEventQueue});
    }
}

void VoidChannelSequencerSettings::RemoveListener() {
    for (const auto& channel : queueChannelList) {
        if (channel) channel->RemoveListener({this, &VoidChannelSequencerSettings::AddToEventQueue});
    }
}

void VoidChannelSequencerSettings::AddToEventQueue() {
    Enqueue({this, [this](const Engine::Callback<>& finish) {
                 invokeChannel->RaiseEvent();
                 // Called after the raise, since finishing first would let the next request start
                 // before this one's listeners had run.
                 finish();
             }});
}

}  // namespace Orvex
