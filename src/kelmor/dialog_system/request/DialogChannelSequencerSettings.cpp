/*
 * Gathers dialogue requests from several channels into one queue and passes them on through a
 * single channel. Each request is stored as a step that raises invokeChannel when it is run, with
 * the queue's finish callback joined to the end of the conversation.
 */
#include "kelmor/dialog_system/request/DialogChannelSequencerSettings.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

using Engine::Callback;

ENGINE_REGISTER(DialogChannelSequencerSettings);

void DialogChannelSequencerSettings::Describe(Engine::Type<DialogChannelSequencerSettings>& type) {
    type.Base<BaseChannelSequencerSettings>()
        .Required("queueChannelList", &DialogChannelSequencerSettings::queueChannelList)
        .Required("invokeChannel", &DialogChannelSequencerSettings::invokeChannel);
}

void DialogChannelSequencerSettings::RegisterListener() {
    for (const auto& channel : queueChannelList) {
        // Empty slots in the list are skipped, here and in RemoveListener.
        if (channel) channel->RegisterListener({this, &DialogChannelSequencerSettings::AddToEventQueue});
    }
}

void DialogChannelSequencerSettings::RemoveListener() {
    for (const auto& channel : queueChannelList) {
        if (channel) channel->RemoveListener({this, &DialogChannelSequencerSettings::AddToEventQueue});
    }
}

void DialogChannelSequencerSettings::AddToEventQueue(const DialogData& dialogData, Callback<> onConversationEnd,
                                                     Callback<> onConversationStart, bool useFullscreenCanvas) {
    // The step may run after this call has returned, so it captures copies of the data and both
    // callbacks rather than references. The finish callback travels with onConversationEnd, while
    // onConversationStart is passed on unchanged.
    Enqueue({this, [=, this](const Callback<>& finish) {
                 invokeChannel->RaiseAutoResolveEvent(dialogData, CallBackThenFinish(onConversationEnd, finish),
                                                      onConversationStart, useFullscreenCanvas);
             }});
}

}  // namespace Kelmor
