/*
 * Counts the items a player holds against the amount the asset asks for. The asset supplies the
 * item and the target, the player's data supplies the count, and both numbers are handed out as
 * floats.
 */
#pragma once

#include "kelmor/objective/ObjectiveData.h"
#include "kelmor/objective/definition/ItemObjectiveSO.h"

namespace Kelmor {

/// A running `ItemObjectiveSO`.
class ItemObjectiveData : public ObjectiveData {
public:
    using ObjectiveData::ObjectiveData;

    Engine::Ref<const ItemObjectiveSO> GetItemObjectiveSO() const { return AssetAs<ItemObjectiveSO>(); }

    bool CheckFinishRequirement() override { return HasReachedTarget(); }
    float GetCurrentValue() const override;
    float GetTargetValue() const override { return static_cast<float>(GetItemObjectiveSO()->targetAmount); }
    std::shared_ptr<ISaveable> Clone() const override { return CloneAs<ItemObjectiveData>(); }

private:
    void OnFinishObjective() override;
    // GetTargetValue, GetCurrentValue and OnFinishObjective dereference the asset unchecked, so
    // they rely on this.
    bool HasAssetOfItsKind() const override { return GetItemObjectiveSO() != nullptr; }
};

}  // namespace Kelmor
