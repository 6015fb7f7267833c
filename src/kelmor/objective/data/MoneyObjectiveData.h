/*
 * Tracks one bill: the asset gives the amount due and the player's balance gives the progress. The
 * balance is read anew on each call, so paying one bill also lowers the progress of the others.
 */
#pragma once

#include "kelmor/objective/ObjectiveData.h"
#include "kelmor/objective/definition/MoneyObjectiveSO.h"

namespace Kelmor {

/// A running bill. The summary only shows the payment: it leaves the money here, when the bill finishes.
class MoneyObjectiveData : public ObjectiveData {
public:
    static void Describe(Engine::Type<MoneyObjectiveData>& type);

    MoneyObjectiveData() = default;
    MoneyObjectiveData(ObjectiveManager& manager, const MoneyObjectiveSO& objectiveSO);

    Engine::Ref<const MoneyObjectiveSO> GetMoneyObjectiveSO() const { return AssetAs<MoneyObjectiveSO>(); }

    bool CheckFinishRequirement() override { return HasReachedTarget(); }
    float GetCurrentValue() const override;
    float GetTargetValue() const override { return GetMoneyObjectiveSO()->targetMoney; }
    std::shared_ptr<ISaveable> Clone() const override { return CloneAs<MoneyObjectiveData>(); }

private:
    void OnFinishObjective() override;
    // GetTargetValue dereferences the asset unchecked, so it relies on this being true.
    bool HasAssetOfItsKind() const override { return GetMoneyObjectiveSO() != nullptr; }

    // The balance when the record was built, which comes before StartObjective; 0 in a
    // default-built record.
    float startMoney = 0;
};

using MoneyObjectiveDataList = std::vector<std::shared_ptr<MoneyObjectiveData>>;

}  // namespace Kelmor
