/*
 * Holds the authored penalties and hands them out by source. The index by source is built from
 * penaltyList on the first lookup and then kept, so later changes to the list do not reach it.
 */
#include "kelmor/penalty/PenaltyDatabaseSO.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "kelmor/boss_note/BossNoteRuleSO.h"
#include "kelmor/offense/OffenseSO.h"

namespace Kelmor {

ENGINE_REGISTER(PenaltyDatabaseSO);

void PenaltyDatabaseSO::Describe(Engine::Type<PenaltyDatabaseSO>& type) {
    type.Field("penaltyList", &PenaltyDatabaseSO::penaltyList)
        .Field("reportPenalties", &PenaltyDatabaseSO::reportPenalties)
        .Field("disablePenaltyWhenFoundOffense", &PenaltyDatabaseSO::disablePenaltyWhenFoundOffense)
        .Rule(&PenaltyDatabaseSO::CheckEveryRuleHasAPenalty);
}

const PenaltyDatabaseSO::Penalties& PenaltyDatabaseSO::GetPenaltyList(PenaltySourceType sourceType) {
    if (penaltyDictionary.empty()) BuildDictionary();
    // A source without penalties gets an empty list here, so there is always something to refer
    // to. Adding keys to a std::map leaves references returned earlier valid.
    return penaltyDictionary[sourceType];
}

void PenaltyDatabaseSO::BuildDictionary() {
    for (const Engine::Ref<PenaltySO>& penalty : penaltyList) {
        if (penalty) penaltyDictionary[penalty->penaltySourceType].push_back(penalty);
    }
}

// Only warns: a memo rule that no penalty names can be broken without a fine.
void PenaltyDatabaseSO::CheckEveryRuleHasAPenalty(Engine::Findings& findings) const {
    for (const BossNoteRuleSO* rule : Engine::Assets().All<BossNoteRuleSO>()) {
        const auto answersRule = [rule](const Engine::Ref<PenaltySO>& penalty) {
            return penalty && penalty->memoRule == rule;
        };
        if (std::ranges::none_of(penaltyList, answersRule)) {
            findings.Warning(fmt::format("breaking the memo rule '{}' costs nothing", rule->Name()), "penaltyList");
        }
    }
}

}  // namespace Kelmor
