/*
 * Checks which objects a pointer hits and in what order: overlay canvases before the world, front
 * to back, with groups, masks and transparent texels able to let it through. The tests ask
 * `NamesAt` at offsets from the screen's centre; where a scene has a camera, it stands at x =
 * 1000, so that the objects there appear around the centre too.
 */
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Raycast.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RaycastTest : public Testing::GameTest {
protected:
    /// Measured from the centre of the screen.
    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : RaycastAll(point + Vec2(960, 540))) names.push_back(hit.object->Name());
        return names;
    }
};

TEST_F(RaycastTest, HitsOverlaysThenTheWorldFrontMostFirst) {
    // Lower is hit although its colour is fully transparent, while Ornament opts out and Shrunk
    // has no area. World images have to ask for hits, as Fan does and Scenery does not.
    LoadScene(R"(
- name: Interface
  Canvas: {}
  children:
    - {name: Lower, size: [100, 100], Image: {color: "#ffffff00"}}
    - {name: Upper, size: [100, 100], Image: {}}
    - {name: Ornament, size: [100, 100], Image: {raycastTarget: false}}
    - {name: Shrunk, size: [100, 100], scale: 0, Image: {}}
- {position: [1000, 0], Camera: {}}
- {name: Lever, position: [1000, 0], size: [400, 20], rotation: 45, HitArea: {sortingOrder: 1}}
- {name: Fan, position: [1000, 0], Image: {sprite: swatch/shapes/disc, raycastTarget: true}}
- {name: Scenery, position: [1000, 0], size: [900, 900], Image: {}}
- {name: Unseen, position: [1000, 0], size: [900, 900], layer: Credits, HitArea: {}})");
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Upper", "Lower", "Lever", "Fan"));
    // The lever reaches 200 each way along the rising diagonal, and this point lies 141 along it.
    // The next lies 141 across it, where it reaches only 10.
    EXPECT_THAT(NamesAt({100, 100}), ElementsAre("Lever"));
    EXPECT_THAT(NamesAt({100, -100}), IsEmpty());
    EXPECT_EQ(ScreenViewOf(Find("Fan")).Point({1000, 0}), Vec2(960, 540));
    // An overlay's world units already are screen pixels.
    EXPECT_EQ(ScreenViewOf(Find("Upper")), Affine{});

    Find<Canvas>("Interface").SetRaycasting(false);
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Lever", "Fan"));
}

TEST_F(RaycastTest, GroupsDecideForAllBelowThemUnlessIgnored) {
    LoadScene(R"(
- Canvas: {}
  CanvasGroup: {blocksRaycasts: false, interactable: false}
  children:
    - {name: Free, size: [10, 10], Image: {}, CanvasGroup: {ignoreParentGroups: true}}
    - {name: Bound, size: [10, 10], Image: {}, CanvasGroup: {}})");
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Free"));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(Find("Free")));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(Find("Bound")));
}

TEST_F(RaycastTest, MasksAndTransparentTexelsLetThePointerThrough) {
    LoadScene(R"(
- Canvas: {}
  children:
    - {name: Disc, size: [200, 200], Image: {sprite: swatch/shapes/disc, alphaHitThreshold: 0.1}}
    - position: [500, 0]
      size: [100, 100]
      RectMask: {}
      children:
        - {name: Row, size: [400, 20], Image: {}}
        - {name: ScrolledAway, position: [0, 200], size: [400, 20], Image: {}})");
    EXPECT_THAT(NamesAt({95, 0}), ElementsAre("Disc"));
    // About 127 from the centre of a disc of radius 100, in a transparent corner of its square.
    EXPECT_THAT(NamesAt({90, 90}), IsEmpty());
    // The mask shows x from 450 to 550 of a row that runs from 300 to 700.
    EXPECT_THAT(NamesAt({540, 0}), ElementsAre("Row"));
    EXPECT_THAT(NamesAt({560, 0}), IsEmpty());
    EXPECT_EQ(VisibleScreenBounds(Find<Image>("Row")), (Rect{{1410, 530}, {1510, 550}}));
    EXPECT_FALSE(VisibleScreenBounds(Find<Image>("ScrolledAway")));
}

}  // namespace
}  // namespace Engine
