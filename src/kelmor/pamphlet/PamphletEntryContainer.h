#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Orvex {
class BoolVariableSO;
class VariableSO;
}  // namespace Orvex

namespace Kelmor {

class PamphletEntry;

/// The flyer counters of a window. A kind is shown only once its flyers have been on offer.
class PamphletEntryContainer : public Engine::Component {
public:
    static void Describe(Engine::Type<PamphletEntryContainer>& type);

    void SetActivePamphletEntry();
    /// What it reads at the summary that no summary record holds, and that a save must therefore keep.
    std::vector<const Orvex::VariableSO*> GetVariablesToSave() const;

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
