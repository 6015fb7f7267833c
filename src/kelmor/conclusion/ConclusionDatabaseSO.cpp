/*
 * Searches a list of endings from the front and returns the first whose conditions hold, so the
 * order of the list decides when several would match.
 */
#include "kelmor/conclusion/ConclusionDatabaseSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(ConclusionDatabaseSO);

void ConclusionDatabaseSO::Describe(Engine::Type<ConclusionDatabaseSO>& type) {
    type.Base<DescriptionSO>()
        .Field("conclusionDatabaseList", &ConclusionDatabaseSO::conclusionDatabaseList)
        .ShortForm(&ConclusionDatabaseSO::conclusionDatabaseList);
}

const ConclusionSO* ConclusionDatabaseSO::TryGetMatchConclusion(ConclusionTriggerTime triggerTime) const {
    for (const auto& conclusion : conclusionDatabaseList) {
        if (conclusion->IsAllConditionMatch(triggerTime)) return conclusion.Get();
    }
    // An empty list ends here too, so callers must test for null.
    return nullptr;
}

const ConclusionSO* ConclusionDatabaseSO::TryGetMatchConclusion() const {
    for (const auto& conclusion : conclusionDatabaseList) {
        if (conclusion->IsAllConditionMatch()) return conclusion.Get();
    }
    return nullptr;
}

}  // namespace Kelmor
