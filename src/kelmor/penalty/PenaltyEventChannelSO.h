#pragma once

#include "kelmor/penalty/PenaltySO.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

/// Announces each penalty that the player gains.
class PenaltyEventChannelSO : public Orvex::TypedEventChannelSO<Engine::Ref<PenaltySO>> {
public:
    using TypedEventChannelSO::RaiseEvent;
    /// One raise for each entry.
    void RaiseEvent(const PenaltyList& gainPenaltyList) const;
};

}  // namespace Kelmor
