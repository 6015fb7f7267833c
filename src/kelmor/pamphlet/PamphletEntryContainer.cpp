/*
 * Decides which of two flyer counters are visible, and hides their common parent when neither is.
 * Both kinds go through RefreshEntry, which weighs today's flag against a lasting one and sets the
 * lasting one once today's is set. What was on offer on earlier days is known here only from that
 * lasting flag.
 */
#include "kelmor/pamphlet/PamphletEntryContainer.h"

#include "engine/reflect/Type.h"
#include "kelmor/pamphlet/PamphletEntry.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(PamphletEntryContainer);

void PamphletEntryContainer::Describe(Engine::Type<PamphletEntryContainer>& type) {
    using Self = PamphletEntryContainer;
    type.Required("pamphletEntryParent", &Self::pamphletEntryParent)
        .Required("governmentPamphletEntry", &Self::governmentPamphletEntry)
        .Required("demonstrantPamphletEntry", &Self::demonstrantPamphletEntry)
        .Field("isDependsOnTodayPamphlet", &Self::isDependsOnTodayPamphlet)
        .Required("dailyGovernmentEntryActiveVariable", &Self::dailyGovernmentEntryActiveVariable)
        .Required("dailyDemonstrantEntryActiveVariable", &Self::dailyDemonstrantEntryActiveVariable)
        .Required("governmentEntryActivedVariable", &Self::governmentEntryActivedVariable)
        .Required("demonstrantEntryActivedVariable", &Self::demonstrantEntryActivedVariable);
}

void PamphletEntryContainer::SetActivePamphletEntry() {
    // Both calls are made before the results are joined. Inside the || the second would be skipped
    // whenever the first line shows, leaving its line stale and its lasting flag unset.
    const bool showsGovernment =
        RefreshEntry(*governmentPamphletEntry, *dailyGovernmentEntryActiveVariable, *governmentEntryActivedVariable);
    const bool showsDemonstrant =
        RefreshEntry(*demonstrantPamphletEntry, *dailyDemonstrantEntryActiveVariable, *demonstrantEntryActivedVariable);
    pamphletEntryParent->SetActive(showsGovernment || showsDemonstrant);
}

// The last element is null when the demonstrant entry is not set, so a caller must expect that.
std::vector<const Orvex::VariableSO*> PamphletEntryContainer::GetVariablesToSave() const {
    // The government's daily count is not among them: the summary record holds it.
    return {dailyGovernmentEntryActiveVariable.Get(), dailyDemonstrantEntryActiveVariable.Get(),
            governmentEntryActivedVariable.Get(), demonstrantEntryActivedVariable.Get(),
            demonstrantPamphletEntry ? demonstrantPamphletEntry->GetDailyTotalVariable() : nullptr};
}

bool PamphletEntryContainer::RefreshEntry(PamphletEntry& entry, const Orvex::BoolVariableSO& isOnOfferToday,
                                          Orvex::BoolVariableSO& hasBeenOnOffer) const {
    const bool isToday = isOnOfferToday.GetBoolValue();
    // A kind offered yesterday but not today is shown if isDependsOnTodayPamphlet is false, and
    // hidden if it is true.
    const bool isShown = isToday || (!isDependsOnTodayPamphlet && hasBeenOnOffer.GetBoolValue());
    entry.GetObject().SetActive(isShown);
    if (isShown) entry.SetEntry();
    if (isToday) hasBeenOnOffer.SetValue(true);
    return isShown;
}

}  // namespace Kelmor
