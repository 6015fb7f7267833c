/*
 * Gathers requests from several channels into one queue and raises them again on a single outgoing
 * channel. A queued step copies its request and wraps both of its endings, so that whichever one
 * runs also finishes the step.
 */
#include "orvex/scene_management/channel/SceneLoadRequestChannelSequencerSettings.h"

#include "engine/reflect/Type.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

namespace Orvex {

using Self = SceneLoadRequestChannelSequencerSettings;

ENGINE_REGISTER(SceneLoadRequestChannelSequencerSettings);

void Self::Describe(Engine::Type<Self>& type) {
    type.Base<BaseChannelSequencerSettings>()
        .Required("queueChannelList", &Self::queueChannelList)
        .Required("invokeChannel", &Self::invokeChannel);
}

void Self::RegisterListener() {
    for (const auto& channel : queueChannelList) {
        // Empty entries in the list are passed over, here and on removal.
        if (channel) channel->OnLoadingRequested.Add({this, &Self::AddToEventQueue});
    }
}

void Self::RemoveListener() {
    for (const auto& channel : queueChannelList) {
        // Has to name the same object and method as the Add() above, or the handler would stay
        // registered.
        if (channel) channel->OnLoadingRequested.Remove({this, &Self::AddToEventQueue});
    }
}

void Self::AddToEventQueue(const SceneLoadRequest& request) {
    // The request is captured by value, because the step may run after the raise that delivered it
    // has returned.
    Enqueue({this, [this, request](const Engine::Callback<>& finish) {
                 SceneLoadRequest forwarded = request;
                 forwarded.callback = CallBackThenFinish(request.callback, finish);
                 // A request that the loader turns down must not hold up those behind it.
                 forwarded.onDropped = CallBackThenFinish(request.onDropped, finish);
                 invokeChannel->RaiseEvent(std::move(forwarded));
             }});
}

}  // namespace Orvex
