/*
 * Declares a responder that compares each penalty it is given with a list and fires one event on a
 * match.
 */
#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/penalty/PenaltyEventChannelSO.h"
#include "orvex/channel/responder/BaseChannelResponder.h"

namespace Kelmor {

/// Lets a scene react to particular penalties.
class PenaltyEventResponse : public Orvex::ChannelResponderOf<PenaltyEventChannelSO, Engine::Ref<PenaltySO>> {
public:
    static void Describe(Engine::Type<PenaltyEventResponse>& type);

    bool CheckResponse(const Engine::Ref<PenaltySO>& respondValue) const;
    void PlayResponse(const Engine::Ref<PenaltySO>& respondValue) override;

private:
    // Matched by reference to the asset, not by its values.
    std::vector<Engine::Ref<PenaltySO>> penaltyList;
    // Carries no penalty, so what is wired here cannot tell which one matched.
    Engine::WiredEvent onEventMatch;
};

}  // namespace Kelmor
