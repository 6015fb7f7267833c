/*
 * Writes a counter into a text whenever SetEntry is called, and does not follow later changes by
 * itself.
 */
#include "kelmor/pamphlet/PamphletEntry.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(PamphletEntry);

void PamphletEntry::Describe(Engine::Type<PamphletEntry>& type) {
    type.Required("valueText", &PamphletEntry::valueText)
        .Field("isDailyEntry", &PamphletEntry::isDailyEntry)
        .Required("dailyPamphletTotalVariable", &PamphletEntry::dailyPamphletTotalVariable)
        .Required("pamphletTotalVariable", &PamphletEntry::pamphletTotalVariable);
}

void PamphletEntry::SetEntry() const {
    // With 3 today and 40 in all, a daily entry writes 3 and any other writes 40.
    const auto& count = isDailyEntry ? dailyPamphletTotalVariable : pamphletTotalVariable;
    valueText->SetText(std::to_string(count->GetIntValue()));
}

}  // namespace Kelmor
