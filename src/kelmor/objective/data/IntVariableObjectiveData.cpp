/*
 * Reads the progress from the referenced variable on each call, so no value is cached in the
 * record.
 */
#include "kelmor/objective/data/IntVariableObjectiveData.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(IntVariableObjectiveData);

float IntVariableObjectiveData::GetCurrentValue() const {
    return static_cast<float>(GetIntObjectiveSO()->referenceVariable->GetIntValue());
}

}  // namespace Kelmor
