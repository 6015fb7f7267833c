/*
 * Declares a listener that reacts to one chosen offence. The base class ties it to the channel
 * type, and the override does the filtering.
 */
#pragma once

#include "engine/reflect/WiredEvent.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "orvex/channel/responder/BaseChannelResponder.h"

namespace Kelmor {

/// Responds when a raise carries its own offence.
class OffenseChannelResponder : public Orvex::ChannelResponderOf<OffenseEventChannelSO, OffenseSO*> {
public:
    static void Describe(Engine::Type<OffenseChannelResponder>& type);

    void PlayResponse(OffenseSO* const& raisedOffense) override;

private:
    // Left unset, it matches no raise.
    Engine::Ref<OffenseSO> offenseSO;
    Engine::WiredEvent onEventMatch;
};

}  // namespace Kelmor
