/*
 * Checks the layout groups, the size fitter and the updater that runs them by comparing the sizes
 * and places of children with values worked out by hand. Boxes turns a group's result into one
 * string, which makes a whole arrangement a single comparison. Some tests let a frame bring the
 * layout up to date, others call RebuildNow to do it at once, and nested groups have to be
 * finished either way.
 */
#include <fmt/ranges.h>

#include "engine/text/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutUpdater.h"
#include "engine/ui/layout/SizeFitter.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

class LayoutTest : public Testing::GameTest {
protected:
    /// "left,top widthxheight" of each active child, from the top-left corner of its parent.
    static std::string Boxes(std::string_view name) {
        const Rect outer = Find(name).GetTransform().LocalRect();
        std::vector<std::string> boxes;
        for (const auto& child : Find(name).Children()) {
            if (!child->IsActive()) continue;
            const Transform& box = child->GetTransform();
            // Rectangles are relative to their pivots and y points up, so the top-left corner is
            // the child's position plus its left and top edges, whatever its pivot.
            const Vec2 corner = box.LocalPosition() + Vec2(box.LocalRect().min.x, box.LocalRect().max.y);
            boxes.push_back(fmt::format("{:g},{:g} {:g}x{:g}", corner.x - outer.min.x, outer.max.y - corner.y,
                                        box.Size().x, box.Size().y));
        }
        return fmt::to_string(fmt::join(boxes, " | "));
    }
    static Vec2 SizeOf(std::string_view name) { return Find(name).GetTransform().Size(); }
};

TEST_F(LayoutTest, PlacesAndSizesChildren) {
    // With Preferred, a width of 200 gives 50 and 100, and the spare 50 goes to the flexible
    // child; Fill splits it into 75 and 125. At 100, the 50 above the minimums of 30 and 20 is
    // half of what is wanted, so the widths are 40 and 60. A grid fits two columns in 110 = 50 +
    // 10 + 50, but one in 109.
    const std::pair<const char*, const char*> cases[]{
        {"size: [200, 100], RowLayout: {spacing: 10, padding: [5, 6, 7, 8]}", "5,6 40x20 | 55,6 60x30"},
        {"size: [200, 100], RowLayout: {align: [0.5, 0]}", "50,80 40x20 | 90,70 60x30"},
        {"size: [200, 100], ColumnLayout: {align: [1, 0], spacing: 5, padding: 10}", "150,35 40x20 | 130,60 60x30"},
        {"size: [200, 100], ColumnLayout: {childWidth: Fill}", "0,0 200x20 | 0,20 200x30"},
        // Spare room goes to the flexible; a shortage is shared; minimums spill out.
        {"size: [200, 100], RowLayout: {childWidth: Preferred}", "0,0 50x20 | 50,0 150x30"},
        {"size: [200, 100], RowLayout: {childWidth: Fill}", "0,0 75x20 | 75,0 125x30"},
        {"size: [100, 100], RowLayout: {childWidth: Preferred}", "0,0 40x20 | 40,0 60x30"},
        {"size: [30, 100], RowLayout: {childWidth: Preferred, align: [0.5, 1]}", "-10,0 30x20 | 20,0 20x30"},
        {"size: [110, 100], GridLayout: {cellSize: [50, 25], spacing: 10}", "0,0 50x25 | 60,0 50x25"},
        {"size: [109, 100], GridLayout: {cellSize: [50, 25], spacing: 10}", "0,0 50x25 | 0,35 50x25"},
        {"size: [200, 100], GridLayout: {cellSize: 30, columns: 1, align: 0.5}", "85,20 30x30 | 85,50 30x30"},
    };
    int number = 0;
    for (const auto& [group, expected] : cases) {
        const std::string name = fmt::format("Group{}", ++number);
        // The children come in as an argument, so their braces need no doubling.
        LoadScene(fmt::format("- {{name: {}, {}, children: [{}]}}", name, group, R"(
            {size: [40, 20], pivot: [0, 0], LayoutElement: {minSize: [30, -1], preferredSize: [50, -1]}},
            {size: [90, 90], active: false},
            {size: [60, 30], LayoutElement: {minSize: [20, -1], preferredSize: [100, -1], flexible: [1, -1]}})"),
                  name);
        EXPECT_EQ(Boxes(name), expected) << group;
    }
}

constexpr const char* LIST = R"(
- name: List
  size: [300, 0]
  ColumnLayout: {childWidth: Fill, childHeight: Preferred, spacing: 10}
  SizeFitter: {height: true}
  children:
    - {name: Line, Text: {text: Short}}
    - name: Row
      RowLayout: {}
      children: [{name: Icon, size: 50}, {name: Tag, Text: {text: Rb}, SizeFitter: {width: true}}, {name: Tick, size: 20}]
    - {name: Grid, GridLayout: {cellSize: 100}, children: [{name: Cell}, {}, {}, {}]}
    - {name: Stamp, size: 999, LayoutElement: {ignoreLayout: true}})";

TEST_F(LayoutTest, NestedGroupsFollowEveryKindOfChangeWithinTheFrame) {
    LoadScene(LIST);
    Text& line = Find<Text>("Line");
    const float oneLine = line.PreferredHeight(300);
    // The grid fits three cells of 100 in 300, so four need two rows, 200. Stamp is ignored and
    // adds neither height nor spacing.
    EXPECT_NEAR(SizeOf("List").y, oneLine + 10 + 50 + 10 + 200, 0.01);

    line.SetText("A sentence that is much too long for one line of this list");
    Find<Text>("Tag").SetText("Rb 1250");
    RunFrames();
    EXPECT_GT(SizeOf("Line").y, 2 * oneLine);
    // Tick is placed by its centre, hence the 10, half its width.
    EXPECT_NEAR(Find("Tick").GetTransform().AnchoredPosition().x, 50 + Find<Text>("Tag").PreferredWidth() + 10, 0.01);

    // The changes build on each other. Without the line, 50 + 10 + 200 = 260, and the icon adds
    // 20. At 400 wide the grid needs one row, 180, then 70 + 10 + 40 = 120. The fifth cell opens a
    // second row, 160. Stamp at last brings just the spacing of 10, as its size of 999 is no
    // preferred height.
    const std::pair<void (*)(), float> changes[]{
        {[] { Find("Line").SetActive(false); }, 260},
        {[] {
             Find("Icon").GetTransform().SetSize({50, 70});
         },
         280},
        {[] {
             Find("List").GetTransform().SetSize({400, 0});
         },
         180},
        {[] {
             Find<GridLayout>("Grid").SetCellSize({100, 40});
         },
         120},
        {[] { Instantiate(Find("Cell"), &Find("Grid")); }, 160},
        {[] { Find("Grid").Destroy(), App().RunFrame(0); }, 70},
        {[] { Find<LayoutElement>("Stamp").SetIgnoreLayout(false); }, 80},
    };
    for (const auto& [change, height] : changes) {
        change();
        Service<LayoutUpdater>().RebuildNow();
        EXPECT_EQ(SizeOf("List").y, height);
    }
}

TEST_F(LayoutTest, SwitchedOffItKeepsItsResult) {
    LoadScene(LIST);
    const std::string before = Boxes("List");
    const Vec2 size = SizeOf("List");
    // Both have to be off before the text changes, or its three lines would lengthen the list.
    Find<SizeFitter>("List").SetEnabled(false);
    Find<LayoutGroup>("List").SetEnabled(false);
    Find<Text>("Line").SetText("One\nTwo\nThree");
    RunFrames();
    EXPECT_EQ(Boxes("List"), before);
    EXPECT_EQ(SizeOf("List"), size);
}

TEST_F(LayoutTest, MeasuresAgainOnlyTheTreeThatChanged) {
    struct Probe : LayoutElement {
        void UpdateSizes(Axis) override { ++calls; }
        int calls = 0;
    };
    LoadScene(std::string(LIST) + "\n- {name: Other, RowLayout: {}, children: [{name: Thing}]}");
    Probe& probe = Find("Line").AddComponent<Probe>();
    RunFrames();
    // Resetting the count also proves that the probe is measured at all, without which the final
    // zero would mean nothing.
    ASSERT_GT(std::exchange(probe.calls, 0), 0);

    Find("Thing").GetTransform().SetSize({5, 5});
    Find("List").GetTransform().SetAnchoredPosition({40, 40});
    RunFrames(3);
    EXPECT_EQ(probe.calls, 0);
}

}  // namespace
}  // namespace Engine
