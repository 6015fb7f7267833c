/*
 * Lets a scene react to a single chapter by pairing guideSO with a wired event.
 */
#pragma once

#include "engine/reflect/WiredEvent.h"
#include "kelmor/guide/GuideEventChannelSO.h"
#include "orvex/channel/responder/BaseChannelResponder.h"

namespace Kelmor {

/// Responds when a raise carries its own chapter.
class GuideSOChannelResponder : public Orvex::ChannelResponderOf<GuideEventChannelSO, GuideSO*> {
public:
    static void Describe(Engine::Type<GuideSOChannelResponder>& type);

    void PlayResponse(GuideSO* const& raisedGuide) override;

private:
    Engine::Ref<GuideSO> guideSO;
    // Invoked without the chapter, since a match already tells which one it was.
    Engine::WiredEvent onEventMatch;
};

}  // namespace Kelmor
