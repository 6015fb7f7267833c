#include "engine/render/Image.h"
#include "engine/render/frame/DrawList.h"
#include "orvex/sorting/BaseSortingGroupAssigner.h"
#include "orvex/sorting/SortingGroupDatabaseSO.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using SortingGroupTest = Testing::GameTest;

TEST_F(SortingGroupTest, AnAssignerTakesItsPlaceFromTheFirstMatch) {
    AddAssets(R"(
SortingGroupDatabaseSO:
  TestSorting:
    sortingData:
      - {groupName: Road, sortingGroupSubdatas: [[Kerb, Foreground, 4], [Gutter, Foreground, 4]]}
      - {groupName: Road, sortingGroupSubdatas: [[Verge, Background, 1]]})");
    Engine::Assets().ChooseGlobal(Asset<SortingGroupDatabaseSO>("TestSorting"));
    LoadScene(R"(
- {name: Drain, Image: {}, SpriteRendererSortingGroupAssigner: {sortingGroupName: Road, sortingSubGroupName: Gutter}}
- {name: Grass, Image: {}, SpriteRendererSortingGroupAssigner: {sortingGroupName: Road, sortingSubGroupName: Verge}})");
    EXPECT_EQ(Find<Engine::Image>("Drain").SortingLayer(), "Foreground");
    EXPECT_EQ(Find<Engine::Image>("Drain").SortingOrder(), 4);
    EXPECT_EQ(Find<Engine::Image>("Grass").SortingLayer(), "Default");

    auto& assigner = Find<BaseSortingGroupAssigner>("Drain");
    assigner.AssignSortingGroupFromObjectSetting();
    EXPECT_EQ(assigner.GroupData()->groupName, "Kerb");
}

// A car is made in the middle of a frame and drawn at the end of it, before any of it has started: it must already be
// behind the wall, which stands at the place that an unsorted group has too.
TEST_F(SortingGroupTest, WhatIsMadeMidFrameIsDrawnInItsPlaceAtOnce) {
    AddAssets(R"(
SortingGroupDatabaseSO:
  TestSorting:
    sortingData: [{groupName: Outside, sortingGroupSubdatas: [[Car, Default, -50]]}])");
    Engine::Assets().ChooseGlobal(Asset<SortingGroupDatabaseSO>("TestSorting"));
    LoadScene(R"(
- {name: Wall, SortingGroup: {}, children: [{name: Brick, Image: {}}]}
- name: Car
  active: false
  SortingGroup: {}
  SortingGroupAssigner: {sortingGroupName: Outside, sortingSubGroupName: Car}
  children: [{name: Body, Image: {}}])");
    RunFrames();
    Engine::Instantiate(Find("Car")).SetActive(true);

    std::vector<std::string> drawn;
    for (const auto& item : Engine::DrawList::Current().World()) drawn.push_back(item.graphic->GetObject().Name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Body", "Brick"}));
}

}  // namespace
}  // namespace Orvex
