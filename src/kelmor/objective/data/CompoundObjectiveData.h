#pragma once

#include "kelmor/objective/data/MoneyObjectiveData.h"
#include "kelmor/objective/definition/CompoundObjectiveSO.h"

namespace Kelmor {

/// A running `CompoundObjectiveSO`. It owns the records of its children, which are in no other list. Those still
/// running when it finishes go with it, and never take anything.
class CompoundObjectiveData : public ObjectiveData {
public:
    static void Describe(Engine::Type<CompoundObjectiveData>& type);

    CompoundObjectiveData() = default;
    CompoundObjectiveData(ObjectiveManager& manager, const CompoundObjectiveSO& objectiveSO);

    Engine::Ref<const CompoundObjectiveSO> GetCompoundObjectiveSO() const { return AssetAs<CompoundObjectiveSO>(); }

    /// Its own children of that kind, in order.
    template <class T = ObjectiveData>
    std::vector<std::shared_ptr<T>> GetObjectives() const {
        std::vector<std::shared_ptr<T>> objectives;
        for (const auto& child : childObjectiveDataList) {
            if (auto objective = std::dynamic_pointer_cast<T>(child)) objectives.push_back(std::move(objective));
        }
        return objectives;
    }
    /// The bills among them that are paid tonight.
    MoneyObjectiveDataList GetDueDateObjectiveList() const;

    void StartObjective() override;
    void DecayObjective(bool afterSummary) override;
    /// Not a mere question: each child that is met finishes now.
    bool CheckFinishRequirement() override;
    void ForceFinishObjective() override;
    /// One line for each child.
    std::string GetProgressText() const override;

    void LoadSOReferences() override;
    void Reinitialize(ObjectiveManager& newManager) override;
    std::shared_ptr<ISaveable> Clone() const override;

private:
    bool HasAssetOfItsKind() const override { return GetCompoundObjectiveSO() != nullptr; }

    ObjectiveDataList childObjectiveDataList;
};

}  // namespace Kelmor
