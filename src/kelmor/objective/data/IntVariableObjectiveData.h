/*
 * Compares the variable's current value with the asset's target, both converted from int to float
 * for the interface that all objective records share.
 */
#pragma once

#include "kelmor/objective/ObjectiveData.h"
#include "kelmor/objective/definition/IntVariableObjectiveSO.h"

namespace Kelmor {

/// A running `IntVariableObjectiveSO`. Finishing it takes nothing from the player.
class IntVariableObjectiveData : public ObjectiveData {
public:
    using ObjectiveData::ObjectiveData;

    Engine::Ref<const IntVariableObjectiveSO> GetIntObjectiveSO() const { return AssetAs<IntVariableObjectiveSO>(); }

    bool CheckFinishRequirement() override { return HasReachedTarget(); }
    float GetCurrentValue() const override;
    float GetTargetValue() const override { return static_cast<float>(GetIntObjectiveSO()->targetValue); }
    std::shared_ptr<ISaveable> Clone() const override { return CloneAs<IntVariableObjectiveData>(); }

private:
    // The value getters dereference the asset unchecked, so they rely on this being true.
    bool HasAssetOfItsKind() const override { return GetIntObjectiveSO() != nullptr; }
};

}  // namespace Kelmor
