/*
 * Runs a group of child records as one objective, passing the steps of its life on to them.
 * Starting, counting days and forced finishing reach the children before the base class handles
 * the parent; linking assets and changing the manager go the other way round. Progress is the
 * children's text joined line by line. A child may itself be a compound, and the same calls then
 * go further down.
 */
#include "kelmor/objective/data/CompoundObjectiveData.h"

#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

ENGINE_REGISTER(CompoundObjectiveData);

void CompoundObjectiveData::Describe(Engine::Type<CompoundObjectiveData>& type) {
    type.Base<ObjectiveData>().Field("childObjectiveDataList", &CompoundObjectiveData::childObjectiveDataList);
}

CompoundObjectiveData::CompoundObjectiveData(ObjectiveManager& manager, const CompoundObjectiveSO& objectiveSO)
    : ObjectiveData(manager, objectiveSO) {
    // Building a compound child runs this constructor again for its own children, so a loop among
    // the assets would never end.
    for (const auto& childSO : objectiveSO.childObjectiveList) {
        const auto& child = childObjectiveDataList.emplace_back(childSO->CreateObjectiveData(manager));
        // Replaces whatever the child was built with, so the parent's asset decides.
        child->showNotification = !objectiveSO.hideChildOnNotification;
    }
}

MoneyObjectiveDataList CompoundObjectiveData::GetDueDateObjectiveList() const {
    // Looks at direct children; bills inside a nested compound are not returned.
    MoneyObjectiveDataList bills = GetObjectives<MoneyObjectiveData>();
    std::erase_if(bills, [](const auto& bill) { return !bill->IsDueDate(); });
    return bills;
}

void CompoundObjectiveData::StartObjective() {
    for (const auto& child : childObjectiveDataList) child->StartObjective();
    ObjectiveData::StartObjective();
}

void CompoundObjectiveData::DecayObjective(bool afterSummary) {
    for (const auto& child : childObjectiveDataList) child->DecayObjective(afterSummary);
    ObjectiveData::DecayObjective(afterSummary);
}

bool CompoundObjectiveData::CheckFinishRequirement() {
    const CompoundObjectiveSO& compound = *GetCompoundObjectiveSO();
    // The starting value must suit CheckResult: true for "all", false for "any". Child results of
    // true, then false end as false when all are needed and as true when any will do. An empty
    // list gives false either way, so a compound without children is not met.
    bool isMet = compound.needAllSuccess && !childObjectiveDataList.empty();
    for (const auto& child : childObjectiveDataList) {
        // Runs for every child even once the result is settled, since this call is also what
        // finishes the children.
        child->TryToFinishObjective();
        isMet = compound.CheckResult(isMet, child->IsSuccess());
    }
    return isMet;
}

void CompoundObjectiveData::ForceFinishObjective() {
    for (const auto& child : childObjectiveDataList) child->ForceFinishObjective();
    ObjectiveData::ForceFinishObjective();
}

std::string CompoundObjectiveData::GetProgressText() const {
    using Orvex::TextUtils::Replace;
    std::string text;
    for (const auto& child : childObjectiveDataList) {
        const std::string pattern = GetCompoundObjectiveSO()->GetProgressText(child->IsSuccess());
        const std::string titled = Replace(pattern, "{CHILD TITLE}", child->GetTitleText());
        text += Replace(titled, "{CHILD PROGRESS}", child->GetProgressText()) + '\n';
    }
    // Drops the line break after the last child.
    return std::string(Engine::Utf8::Trim(text));
}

void CompoundObjectiveData::LoadSOReferences() {
    ObjectiveData::LoadSOReferences();
    LinkAll(childObjectiveDataList);
}

void CompoundObjectiveData::Reinitialize(ObjectiveManager& newManager) {
    ObjectiveData::Reinitialize(newManager);
    for (const auto& child : childObjectiveDataList) child->Reinitialize(newManager);
}

std::shared_ptr<Orvex::ISaveable> CompoundObjectiveData::Clone() const {
    const auto clone = CloneAs<CompoundObjectiveData>();
    // Taken by reference, so that the entry itself is replaced by a clone and the copy shares no
    // child with the original.
    for (auto& child : clone->childObjectiveDataList) {
        if (child) child = std::static_pointer_cast<ObjectiveData>(child->Clone());
    }
    return clone;
}

}  // namespace Kelmor
