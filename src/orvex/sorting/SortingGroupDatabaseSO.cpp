/*
 * Describes the table of drawing places to the content reader and answers lookups in both
 * directions. The table has two levels, groups and the places within them, and one shared linear
 * search finds a name at either level. The pointers handed out lead into the table's own vectors,
 * so they hold only as long as the table lives and those vectors do not change.
 */
#include "orvex/sorting/SortingGroupDatabaseSO.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/Layers.h"

namespace Orvex {
namespace {

// Gives the first entry of that name, or null. It serves both levels, because groups and
// sub-groups alike have a groupName.
template <class Group>
const Group* FindNamed(const std::vector<Group>& groups, std::string_view name) {
    const auto found = std::ranges::find(groups, name, &Group::groupName);
    return found == groups.end() ? nullptr : &*found;
}

// Copies the names in table order, duplicates included.
template <class Group>
std::vector<std::string> NamesOf(const std::vector<Group>& groups) {
    std::vector<std::string> names;
    names.reserve(groups.size());
    for (const Group& group : groups) names.push_back(group.groupName);
    return names;
}

}  // namespace

void SortingGroupSubdata::Describe(Engine::Type<SortingGroupSubdata>& type) {
    type.Required("groupName", &SortingGroupSubdata::groupName)
        .Field("sortingLayer", &SortingGroupSubdata::sortingLayer)
        .Field("orderLayer", &SortingGroupSubdata::orderLayer)
        .ShortForm([](SortingGroupSubdata& data, const Engine::Node& node, Engine::Reader& reader) {
            // The order of the arguments is the order in content: [Props, Default, 5] gives the
            // name Props on layer Default with order 5. Changing it would misread content already
            // written.
            reader.ReadItems(node, data.groupName, data.sortingLayer, data.orderLayer);
        })
        .Rule(&SortingGroupSubdata::CheckLayer);
}

void SortingGroupSubdata::CheckLayer(Engine::Findings& findings) const {
    // The default layer name is tested like one that content sets. The order has no such test.
    if (!Engine::Layers::Current().HasSortingLayer(sortingLayer))
        findings.Error(fmt::format("unknown sorting layer '{}'", sortingLayer), "sortingLayer");
}

void SortingGroupData::Describe(Engine::Type<SortingGroupData>& type) {
    type.Required("groupName", &SortingGroupData::groupName)
        .Field("sortingGroupSubdatas", &SortingGroupData::sortingGroupSubdatas);
}

const SortingGroupSubdata* SortingGroupData::GetSubSortingGroup(std::string_view subGroupName) const {
    // Searches this group alone, so different groups may use the same sub-group name.
    return FindNamed(sortingGroupSubdatas, subGroupName);
}

std::vector<std::string> SortingGroupData::GetAllSubSortingLayer() const {
    return NamesOf(sortingGroupSubdatas);
}

ENGINE_REGISTER(SortingGroupDatabaseSO);

void SortingGroupDatabaseSO::Describe(Engine::Type<SortingGroupDatabaseSO>& type) {
    type.Field("sortingData", &SortingGroupDatabaseSO::sortingData);
}

const SortingGroupData* SortingGroupDatabaseSO::GetSortingGroup(std::string_view groupName) const {
    return FindNamed(sortingData, groupName);
}

const SortingGroupSubdata* SortingGroupDatabaseSO::GetSortingGroupSubdata(std::string_view groupName,
                                                                          std::string_view subGroupName) const {
    const SortingGroupData* group = GetSortingGroup(groupName);
    // Only the first group of that name is searched: if it lacks the sub-group, a later group with
    // the same name is not tried.
    return group ? group->GetSubSortingGroup(subGroupName) : nullptr;
}

std::pair<std::string, std::string> SortingGroupDatabaseSO::GetGroupAndSubgroupName(std::string_view layer,
                                                                                    int order) const {
    // Goes by table order, so if A/x and B/y both stand at layer Default with order 3, asking for
    // that place gives A and x.
    for (const SortingGroupData& group : sortingData) {
        for (const SortingGroupSubdata& place : group.sortingGroupSubdatas) {
            if (place.sortingLayer == layer && place.orderLayer == order) return {group.groupName, place.groupName};
        }
    }
    return {};
}

std::vector<std::string> SortingGroupDatabaseSO::GetAllSortingGroup() const {
    return NamesOf(sortingData);
}

std::vector<std::string> SortingGroupDatabaseSO::GetAllSubSortingGroup(std::string_view groupName) const {
    const SortingGroupData* group = GetSortingGroup(groupName);
    // An unknown group gives an empty list, the same as a group without sub-groups.
    return group ? group->GetAllSubSortingLayer() : std::vector<std::string>();
}

}  // namespace Orvex
