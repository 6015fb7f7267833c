#pragma once

#include "engine/scene/Component.h"

namespace Orvex {
class BoolVariableSO;
}

namespace Kelmor {

class PamphletEntry;

/// The flyer counters of a window. A kind is shown only once its flyers have been on offer.
class PamphletEntryContainer : public Engine::Component {
public:
    static void Describe(Engine::Type<PamphletEntryContainer>& type);

    void SetActivePamphletEntry();

private:
    /// Tells whether the line is shown.
    bool RefreshEntry(PamphletEntry& entry, const Orvex::BoolVariableSO& isOnOfferToday,
                      Orvex::BoolVariableSO& hasBeenOnOffer) const;

    Engine::Ref<Engine::Object> pamphletEntryParent;
    Engine::Ref<PamphletEntry> governmentPamphletEntry;
    Engine::Ref<PamphletEntry> demonstrantPamphletEntry;
    /// Leaves out a kind that was on offer only on earlier days.
    bool isDependsOnTodayPamphlet = false;
    Engine::Ref<Orvex::BoolVariableSO> dailyGovernmentEntryActiveVariable;
    Engine::Ref<Orvex::BoolVariableSO> dailyDemonstrantEntryActiveVariable;
    Engine::Ref<Orvex::BoolVariableSO> governmentEntryActivedVariable;
    Engine::Ref<Orvex::BoolVariableSO> demonstrantEntryActivedVariable;
};

}  // namespace Kelmor
