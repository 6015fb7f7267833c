/*
 * Describes a bill, builds its running record and checks when its days are counted.
 */
#include "kelmor/objective/definition/MoneyObjectiveSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/objective/data/MoneyObjectiveData.h"

namespace Kelmor {

ENGINE_REGISTER(MoneyObjectiveSO);

void MoneyObjectiveSO::Describe(Engine::Type<MoneyObjectiveSO>& type) {
    type.Base<ObjectiveSO>()
        .Field("targetMoney", &MoneyObjectiveSO::targetMoney)
        .Rule(&MoneyObjectiveSO::CheckIsPaidAfterSummary);
}

std::shared_ptr<ObjectiveData> MoneyObjectiveSO::CreateObjectiveData(ObjectiveManager& manager) const {
    return std::make_shared<MoneyObjectiveData>(manager, *this);
}

// The default of true passes. The rule is attached to bills; the base class accepts either value.
void MoneyObjectiveSO::CheckIsPaidAfterSummary(Engine::Findings& findings) const {
    if (decayAfterSummary) return;
    findings.Error("a bill must count its days after the summary, which would misreport it", "decayAfterSummary");
}

}  // namespace Kelmor
