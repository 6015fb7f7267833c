/*
 * Splits a list of gained penalties into single raises, in list order, passing over entries
 * without a penalty.
 */
#include "kelmor/penalty/PenaltyEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(PenaltyEventChannelSO);

void PenaltyEventChannelSO::RaiseEvent(const PenaltyList& gainPenaltyList) const {
    for (const PenaltyData& gained : gainPenaltyList) {
        if (gained.penaltySO) RaiseEvent(gained.penaltySO);
    }
}

}  // namespace Kelmor
