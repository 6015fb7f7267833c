/*
 * Copies a layer and an order from the sorting table onto a component beside the assigner. The
 * base class does the lookup, the assignment, the reverse lookup and the content check, while the
 * subclasses say only which component is the target. Both directions use the same global table.
 */
#include "orvex/sorting/BaseSortingGroupAssigner.h"

#include <fmt/format.h>

#include <vector>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Sortable.h"
#include "engine/rig/Rig.h"
#include "orvex/sorting/SortingGroupDatabaseSO.h"

namespace Orvex {

ENGINE_REGISTER(CanvasSortingGroupAssigner);
ENGINE_REGISTER(MeshSortingGroupAssigner);
ENGINE_REGISTER(SortingGroupAssigner);
ENGINE_REGISTER(SpriteRendererSortingGroupAssigner);

void BaseSortingGroupAssigner::Describe(Engine::Type<BaseSortingGroupAssigner>& type) {
    type.Required("sortingGroupName", &BaseSortingGroupAssigner::sortingGroupName)
        .Required("sortingSubGroupName", &BaseSortingGroupAssigner::sortingSubGroupName)
        .Action("AssignSortingGroup", &BaseSortingGroupAssigner::AssignSortingGroup)
        .Rule(&BaseSortingGroupAssigner::Check);
}

const SortingGroupSubdata* BaseSortingGroupAssigner::GroupData() const {
    const auto* table = Engine::Assets().FindGlobal<SortingGroupDatabaseSO>();
    return table ? table->GetSortingGroupSubdata(sortingGroupName, sortingSubGroupName) : nullptr;
}

void BaseSortingGroupAssigner::AssignSortingGroup() const {
    const SortingGroupSubdata* place = GroupData();
    // An unknown place leaves the target as it is; Check() is what reports the wrong name.
    if (!place) return;
    const Engine::Ref<Engine::Sortable> target = Target();
    // This runs on enabling and again on start, so the second pass usually finds the place already
    // set and leaves the target alone.
    if (target->SortingLayer() == place->sortingLayer && target->SortingOrder() == place->orderLayer) return;
    target->SetSortingLayer(place->sortingLayer);
    target->SetSortingOrder(place->orderLayer);
}

void BaseSortingGroupAssigner::AssignSortingGroupFromObjectSetting() {
    const Engine::Ref<Engine::Sortable> target = Target();
    // Both names are replaced together, so a place that the table lacks empties them both.
    std::tie(sortingGroupName, sortingSubGroupName) =
        Engine::Assets().Global<SortingGroupDatabaseSO>().GetGroupAndSubgroupName(target->SortingLayer(),
                                                                                  target->SortingOrder());
}

void BaseSortingGroupAssigner::Check(Engine::Findings& findings) const {
    if (!Target()) findings.Error("there is nothing of its kind beside it to sort");
    const auto* table = Engine::Assets().FindGlobal<SortingGroupDatabaseSO>();
    // Without a table there is nothing to hold the names against, and if the place is found both
    // names are right.
    if (!table || GroupData()) return;
    // Blames the first name that fails. For a known group with a wrong sub-group, the message
    // quotes the sub-group and lists those of that group; for an unknown group, it quotes the
    // group and lists the groups.
    const bool hasGroup = table->GetSortingGroup(sortingGroupName) != nullptr;
    const std::vector<std::string> choices =
        hasGroup ? table->GetAllSubSortingGroup(sortingGroupName) : table->GetAllSortingGroup();
    findings.Error(fmt::format("'{}' is none of: {}", hasGroup ? sortingSubGroupName : sortingGroupName,
                               fmt::join(choices, ", ")));
}

// Null when no such component is beside it, which Check() reports; the same goes for the other
// targets below.
Engine::Sortable* CanvasSortingGroupAssigner::Target() const {
    return GetComponent<Engine::Canvas>();
}

Engine::Sortable* MeshSortingGroupAssigner::Target() const {
    return GetComponent<Engine::Rig>();
}

Engine::Sortable* SortingGroupAssigner::Target() const {
    return GetComponent<Engine::SortingGroup>();
}

Engine::Sortable* SpriteRendererSortingGroupAssigner::Target() const {
    return GetComponent<Engine::Image>();
}

}  // namespace Orvex
