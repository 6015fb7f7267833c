/*
 * Describes an objective that waits for an integer variable, and builds its running record.
 */
#include "kelmor/objective/definition/IntVariableObjectiveSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/objective/data/IntVariableObjectiveData.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(IntVariableObjectiveSO);

// The variable is required because the record dereferences it without a check; the target is
// optional and stays at 0 when unset.
void IntVariableObjectiveSO::Describe(Engine::Type<IntVariableObjectiveSO>& type) {
    type.Base<ObjectiveSO>()
        .Required("referenceVariable", &IntVariableObjectiveSO::referenceVariable)
        .Field("targetValue", &IntVariableObjectiveSO::targetValue);
}

std::shared_ptr<ObjectiveData> IntVariableObjectiveSO::CreateObjectiveData(ObjectiveManager& manager) const {
    return std::make_shared<IntVariableObjectiveData>(manager, *this);
}

}  // namespace Kelmor
