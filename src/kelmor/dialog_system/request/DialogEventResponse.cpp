/*
 * Compares the id of a raised request with the configured one, and invokes the wired event when
 * they match.
 */
#include "kelmor/dialog_system/request/DialogEventResponse.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(DialogEventResponse);

void DialogEventResponse::Describe(Engine::Type<DialogEventResponse>& type) {
    type.Base<ChannelResponderOf>()
        .Required("dialogData", &DialogEventResponse::dialogData)
        .Field("onEventMatch", &DialogEventResponse::onEventMatch);
}

void DialogEventResponse::PlayResponse(const DialogData& respondValue) {
    if (CheckResponse(respondValue)) onEventMatch.Invoke();
}

// The ids must be equal to the letter. Background, skin and keepActorState play no part.
bool DialogEventResponse::CheckResponse(const DialogData& respondValue) const {
    return respondValue.conversationId == dialogData.conversationId;
}

}  // namespace Kelmor
