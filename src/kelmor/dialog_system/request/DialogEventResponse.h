/*
 * Declares a responder that narrows a conversation channel to one id: PlayResponse takes a
 * request, and CheckResponse decides whether the wired event is invoked.
 */
#pragma once

#include "engine/reflect/WiredEvent.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "orvex/channel/responder/BaseChannelResponder.h"

namespace Kelmor {

/// Responds to every raise that names one conversation.
class DialogEventResponse : public Orvex::ChannelResponderOf<DialogEventChannelSO, DialogData> {
public:
    static void Describe(Engine::Type<DialogEventResponse>& type);

    void PlayResponse(const DialogData& respondValue) override;
    bool CheckResponse(const DialogData& respondValue) const;

private:
    // The pattern: a request must carry its id.
    DialogData dialogData;
    Engine::WiredEvent onEventMatch;
};

}  // namespace Kelmor
