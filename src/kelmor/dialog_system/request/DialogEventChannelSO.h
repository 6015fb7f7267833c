#pragma once

#include "kelmor/dialog_system/request/DialogData.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

/// Requests for conversations. The callbacks belong to the listener that plays the request: the channel never calls
/// them for a raise that it has made.
class DialogEventChannelSO : public Orvex::TypedEventChannelSO<DialogData> {
public:
    /// Takes the request, its end callback, its start callback and the full-screen flag.
    using RequestListener = Engine::Callback<const DialogData&, Engine::Callback<>, Engine::Callback<>, bool>;

    static void Describe(Engine::Type<DialogEventChannelSO>& type);

    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;
    void RegisterListener(RequestListener listener) { onMultiparamterEventRaised.Add(std::move(listener)); }
    void RemoveListener(const RequestListener& listener) { onMultiparamterEventRaised.Remove(listener); }

    /// Calls the request listeners, then those that take only the data, then those without parameters.
    void RaiseEvent(DialogData dialogData, Engine::Callback<> onConversationEnd = {},
                    Engine::Callback<> onConversationStart = {}, bool useFullscreenCanvas = false) const;
    /// A request with an empty id is not raised, and counts as a conversation that has ended already.
    void RaiseAutoResolveEvent(const DialogData& dialogData, Engine::Callback<> onConversationEnd = {},
                               Engine::Callback<> onConversationStart = {}, bool useFullscreenCanvas = false) const;

private:
    Engine::Event<const DialogData&, Engine::Callback<>, Engine::Callback<>, bool> onMultiparamterEventRaised;
};

}  // namespace Kelmor
