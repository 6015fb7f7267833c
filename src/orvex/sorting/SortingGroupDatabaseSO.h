#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"

namespace Orvex {

/// One named place in the drawing order. Content writes `[name, sorting layer, order]`, or the fields by name.
struct SortingGroupSubdata {
    static void Describe(Engine::Type<SortingGroupSubdata>& type);

    void CheckLayer(Engine::Findings& findings) const;

    std::string groupName;
    std::string sortingLayer = "Default";
    int orderLayer = 0;
};

struct SortingGroupData {
    static void Describe(Engine::Type<SortingGroupData>& type);

    const SortingGroupSubdata* GetSubSortingGroup(std::string_view subGroupName) const;
    std::vector<std::string> GetAllSubSortingLayer() const;

    std::string groupName;
    std::vector<SortingGroupSubdata> sortingGroupSubdatas;
};

/// The game's one table of places in the drawing order, by group and sub-group. Of several matches the first counts.
class SortingGroupDatabaseSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<SortingGroupDatabaseSO>& type);

    const SortingGroupData* GetSortingGroup(std::string_view groupName) const;
    const SortingGroupSubdata* GetSortingGroupSubdata(std::string_view groupName, std::string_view subGroupName) const;
    /// Both are empty for a place that the table lacks.
    std::pair<std::string, std::string> GetGroupAndSubgroupName(std::string_view layer, int order) const;

    std::vector<std::string> GetAllSortingGroup() const;
    std::vector<std::string> GetAllSubSortingGroup(std::string_view groupName) const;

private:
    std::vector<SortingGroupData> sortingData;
};

}  // namespace Orvex
