#pragma once

#include "kelmor/objective/ObjectiveSO.h"

namespace Orvex {
class IntVariableSO;
}

namespace Kelmor {

/// Met when a variable has reached a value.
class IntVariableObjectiveSO : public ObjectiveSO {
public:
    static void Describe(Engine::Type<IntVariableObjectiveSO>& type);

    std::shared_ptr<ObjectiveData> CreateObjectiveData(ObjectiveManager& manager) const override;

    Engine::Ref<Orvex::IntVariableSO> referenceVariable;
    int targetValue = 0;
};

}  // namespace Kelmor
