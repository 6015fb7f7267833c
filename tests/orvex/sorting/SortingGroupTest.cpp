#include "engine/render/Image.h"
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

}  // namespace
}  // namespace Orvex
