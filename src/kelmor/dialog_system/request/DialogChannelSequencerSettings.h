#pragma once

#include <vector>

#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "orvex/channel/sequencer/BaseChannelSequencerSettings.h"

namespace Kelmor {

/// Queues conversations. The next one is requested when the end callback of the one before has returned.
class DialogChannelSequencerSettings : public Orvex::BaseChannelSequencerSettings {
public:
    static void Describe(Engine::Type<DialogChannelSequencerSettings>& type);

    void RegisterListener() override;
    void RemoveListener() override;

    void AddToEventQueue(const DialogData& dialogData, Engine::Callback<> onConversationEnd,
                         Engine::Callback<> onConversationStart, bool useFullscreenCanvas);

private:
    std::vector<Engine::Ref<DialogEventChannelSO>> queueChannelList;
    Engine::Ref<DialogEventChannelSO> invokeChannel;
};

}  // namespace Kelmor
