/*
 * Passes one conversation request to two groups of listeners, those that take callbacks and those
 * of the base channel.
 */
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

using Engine::Callback;

ENGINE_REGISTER(DialogEventChannelSO);

void DialogEventChannelSO::Describe(Engine::Type<DialogEventChannelSO>& type) {
    // A raise from content carries no callbacks and leaves the full-screen flag false.
    type.Action("RaiseEvent", [](DialogEventChannelSO& self, const DialogData& data) { self.RaiseEvent(data); });
}

void DialogEventChannelSO::RaiseEvent(DialogData dialogData, Callback<> onConversationEnd,
                                      Callback<> onConversationStart, bool useFullscreenCanvas) const {
    // Has to come first: the base call below moves dialogData away.
    onMultiparamterEventRaised.Raise(dialogData, onConversationEnd, onConversationStart, useFullscreenCanvas);
    TypedEventChannelSO::RaiseEvent(std::move(dialogData));
}

void DialogEventChannelSO::RaiseAutoResolveEvent(const DialogData& dialogData, Callback<> onConversationEnd,
                                                 Callback<> onConversationStart, bool useFullscreenCanvas) const {
    // The start callback is dropped here; a caller that waits for the end goes on at once.
    if (dialogData.conversationId.empty()) return onConversationEnd();
    RaiseEvent(dialogData, std::move(onConversationEnd), std::move(onConversationStart), useFullscreenCanvas);
}

}  // namespace Kelmor
