/*
 * Filters the penalty channel: a raised penalty invokes onEventMatch only if it is in penaltyList.
 */
#include "kelmor/penalty/PenaltyEventResponse.h"

#include <algorithm>

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(PenaltyEventResponse);

void PenaltyEventResponse::Describe(Engine::Type<PenaltyEventResponse>& type) {
    type.Base<ChannelResponderOf>()
        .Field("penaltyList", &PenaltyEventResponse::penaltyList)
        .Field("onEventMatch", &PenaltyEventResponse::onEventMatch);
}

// A null penalty is refused before the search, so an empty slot in penaltyList cannot match it. An
// empty list matches nothing.
bool PenaltyEventResponse::CheckResponse(const Engine::Ref<PenaltySO>& respondValue) const {
    return respondValue && std::ranges::find(penaltyList, respondValue) != penaltyList.end();
}

void PenaltyEventResponse::PlayResponse(const Engine::Ref<PenaltySO>& respondValue) {
    if (CheckResponse(respondValue)) onEventMatch.Invoke();
}

}  // namespace Kelmor
