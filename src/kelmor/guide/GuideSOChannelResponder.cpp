/*
 * Narrows a channel of chapters down to one: onEventMatch fires only if the raised pointer is the
 * very asset held in guideSO, not one with equal contents.
 */
#include "kelmor/guide/GuideSOChannelResponder.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(GuideSOChannelResponder);

void GuideSOChannelResponder::Describe(Engine::Type<GuideSOChannelResponder>& type) {
    type.Base<ChannelResponderOf>()
        .Required("guideSO", &GuideSOChannelResponder::guideSO)
        .Field("onEventMatch", &GuideSOChannelResponder::onEventMatch);
}

void GuideSOChannelResponder::PlayResponse(GuideSO* const& raisedGuide) {
    if (guideSO == raisedGuide) onEventMatch.Invoke();
}

}  // namespace Kelmor
