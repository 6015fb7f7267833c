/*
 * Defines an objective made of others and checks its child list. CreateObjectiveData hands the
 * asset to CompoundObjectiveData, which builds the children's records in turn. The pattern for a
 * child's line is chosen here, but CompoundObjectiveData fills in its placeholders.
 */
#include "kelmor/objective/definition/CompoundObjectiveSO.h"

#include <fmt/format.h>

#include <span>

#include "engine/reflect/Type.h"
#include "kelmor/objective/data/CompoundObjectiveData.h"
#include "orvex/utility/Cycles.h"

namespace Kelmor {
namespace {

// An objective of another kind has no children, so the empty span ends the walk there. The span
// views the asset's own list and stays valid only while that list is unchanged.
std::span<const Engine::Ref<ObjectiveSO>> ChildrenOf(const ObjectiveSO& objective) {
    if (const auto* compound = dynamic_cast<const CompoundObjectiveSO*>(&objective))
        return compound->childObjectiveList;
    return {};
}

}  // namespace

ENGINE_REGISTER(CompoundObjectiveSO);

void CompoundObjectiveSO::Describe(Engine::Type<CompoundObjectiveSO>& type) {
    type.Base<ObjectiveSO>()
        .Field("childObjectiveList", &CompoundObjectiveSO::childObjectiveList)
        .Field("hideChildOnNotification", &CompoundObjectiveSO::hideChildOnNotification)
        .Field("needAllSuccess", &CompoundObjectiveSO::needAllSuccess)
        .Field("successProgressTextFormat", &CompoundObjectiveSO::successProgressTextFormat)
        .Rule(&CompoundObjectiveSO::CheckChildren);
}

std::shared_ptr<ObjectiveData> CompoundObjectiveSO::CreateObjectiveData(ObjectiveManager& manager) const {
    return std::make_shared<CompoundObjectiveData>(manager, *this);
}

std::string CompoundObjectiveSO::GetProgressText(bool isSuccess) const {
    return (isSuccess ? successProgressTextFormat : progressTextFormat).Text();
}

void CompoundObjectiveSO::CheckChildren(Engine::Findings& findings) const {
    // A loop would make CreateObjectiveData build records without end.
    if (Orvex::LeadsBackToItself<ObjectiveSO>(*this, ChildrenOf)) {
        findings.Error("the objective is among its own children", "childObjectiveList");
    }
    for (const auto& child : childObjectiveList) {
        // Empty entries are passed over. Under a parent of 3 days, a child of 2 or 4 days is
        // reported and one of 3 passes.
        if (!child || child->duration == duration) continue;
        findings.Error(fmt::format("'{}' must last as long as its parent, or the summary misreports it", child->Name()),
                       "childObjectiveList");
    }
}

}  // namespace Kelmor
