/*
 * Compares each offence raised on the channel with the one set here, and fires onEventMatch when
 * they are the same.
 */
#include "kelmor/offense/OffenseChannelResponder.h"

#include "engine/reflect/Type.h"
#include "kelmor/offense/OffenseSO.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseChannelResponder);

void OffenseChannelResponder::Describe(Engine::Type<OffenseChannelResponder>& type) {
    type.Base<ChannelResponderOf>()
        .Field("offenseSO", &OffenseChannelResponder::offenseSO)
        .Field("onEventMatch", &OffenseChannelResponder::onEventMatch);
}

// Without the null test, an empty raise would match a responder that has no offence set.
void OffenseChannelResponder::PlayResponse(OffenseSO* const& raisedOffense) {
    if (raisedOffense && offenseSO == raisedOffense) onEventMatch.Invoke();
}

}  // namespace Kelmor
