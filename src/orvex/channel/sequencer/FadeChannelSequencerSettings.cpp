/*
 * Each raise on a listened channel becomes a queued request that later replays the same fade on
 * the invoke channel. The request ends through the fade's own callback, not when Fade returns.
 * Both listener methods name the same object and method, which is how removal finds what was
 * added.
 */
#include "orvex/channel/sequencer/FadeChannelSequencerSettings.h"

#include "engine/reflect/Type.h"
#include "orvex/channel/FadeEventChannelSO.h"

namespace Orvex {

ENGINE_REGISTER(FadeChannelSequencerSettings);

void FadeChannelSequencerSettings::Describe(Engine::Type<FadeChannelSequencerSettings>& type) {
    type.Base<BaseChannelSequencerSettings>()
        .Required("queueChannelList", &FadeChannelSequencerSettings::queueChannelList)
        .Required("invokeChannel", &FadeChannelSequencerSettings::invokeChannel);
}

void FadeChannelSequencerSettings::RegisterListener() {
    for (const auto& channel : queueChannelList) {
        if (channel) channel->OnEventRaised.Add({this, &FadeChannelSequencerSettings::AddToEventQueue});
    }
}

void FadeChannelSequencerSettings::RemoveListener() {
    for (const auto& channel : queueChannelList) {
        if (channel) channel->OnEventRaised.Remove({this, &FadeChannelSequencerSettings::AddToEventQueue});
    }
}

void FadeChannelSequencerSettings::AddToEventQueue(float duration, Engine::Color targetColor,
                                                   Engine::Callback<> callback) {
    // The arguments are captured by copy because the request may start long after the raise has
    // returned.
    Enqueue({this, [=, this](const Engine::Callback<>& finish) {
                 invokeChannel->Fade(duration, targetColor, CallBackThenFinish(callback, finish));
             }});
}

}  // namespace Orvex
