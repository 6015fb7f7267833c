/*
 * Describes a penalty's configurable fields, checks that they fit together, and decides whether
 * other penalties cancel this one. The rule runs on the configured data, while the cancelling test
 * depends on the list the caller passes in.
 */
#include "kelmor/penalty/PenaltySO.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/boss_note/BossNoteRuleSO.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/offense/data/OffenseData.h"

namespace Kelmor {

ENGINE_REGISTER(PenaltySO);

void PenaltySO::Describe(Engine::Type<PenaltySO>& type) {
    type.Base<DatabaseableSO>()
        .Required("penaltySourceType", &PenaltySO::penaltySourceType)
        .Required("penaltyTextHelper", &PenaltySO::penaltyTextHelper)
        .Field("offenseData", &PenaltySO::offenseData)
        .Field("memoRule", &PenaltySO::memoRule)
        .Field("flatValue", &PenaltySO::flatValue)
        .Field("penaltyValue", &PenaltySO::penaltyValue)
        .Field("extraValue", &PenaltySO::extraValue)
        .Field("extraPenaltyValue", &PenaltySO::extraPenaltyValue)
        .Field("requireGuide", &PenaltySO::requireGuide)
        .Field("requiredGuide", &PenaltySO::requiredGuide)
        .Field("disableWhenOtherPenaltyActiveList", &PenaltySO::disableWhenOtherPenaltyActiveList)
        .Rule(&PenaltySO::CheckSubject);
}

// True when at least one entry of the given list is also in this penalty's own disabling list. If
// either list is empty, the search ends without a match and the penalty stands. The relation runs
// one way: being disabled by another penalty does not disable that one in return.
bool PenaltySO::IsDisabledByOtherPenalty(std::span<const Engine::Ref<PenaltySO>> otherPenalty) const {
    return std::ranges::find_first_of(otherPenalty, disableWhenOtherPenaltyActiveList) != otherPenalty.end();
}

void PenaltySO::CheckSubject(Engine::Findings& findings) const {
    // Offence data is optional in the description above because only this source needs it.
    if (penaltySourceType == PenaltySourceType::Offense && !offenseData)
        findings.Error("an offence's penalty needs 'offenseData'");
    // A guide set while the flag is off is accepted.
    if (requireGuide && !requiredGuide) findings.Error("'requireGuide' needs 'requiredGuide'");
}

}  // namespace Kelmor
