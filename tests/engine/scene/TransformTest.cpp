/*
 * Checks where transforms end up when a parent's size changes and when an object moves to another
 * parent. The positions are compared in the world, with a small tolerance.
 */
#include "support/GameTest.h"

namespace Engine {
namespace {

using TransformTest = Testing::GameTest;

MATCHER_P2(IsNear, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

TEST_F(TransformTest, AnchorsAndMarginsFollowTheParentsSize) {
    LoadScene(R"(
- name: Panel
  size: [400, 200]
  children:
    - {name: Corner, anchor: top-right, size: [40, 20], position: [-10, -10]}
    - {name: Body, anchor: fill, margin: [10, 50, 30, 0]}
)");
    const Transform &corner = Find<Transform>("Corner"), &body = Find<Transform>("Body");
    // The panel's top right corner is (200, 100); 10 in from there and half of 40 x 20 further
    // gives (170, 80).
    EXPECT_THAT(corner.WorldCenter(), IsNear(170, 80));
    // Margins are left, top, right, bottom: 400 - 10 - 30 = 360 and 200 - 50 - 0 = 150.
    EXPECT_THAT(body.Size(), IsNear(360, 150));
    EXPECT_THAT(body.WorldCenter(), IsNear(-10, -25));

    Find<Transform>("Panel").SetSize({600, 200});
    EXPECT_THAT(corner.WorldCenter(), IsNear(270, 80));
    EXPECT_THAT(body.Size(), IsNear(560, 150));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
    LoadScene(R"(
- {name: Page, position: [100, 0], rotation: 90, scale: 2, size: 50}
- {name: Mirror, scale: [-1, 1]}
- {name: Sticker, position: [100, 40], rotation: -30}
)");
    Transform& sticker = Find<Transform>("Sticker");
    const Vec2 corner = sticker.ToWorld({10, 5});
    for (const char* parent : {"Page", "Mirror"}) {
        sticker.GetObject().SetParent(&Find(parent));
        EXPECT_THAT(sticker.ToWorld({10, 5}), IsNear(corner.x, corner.y)) << parent;
        // World angles are given from 0 up to 360, so -30 reads 330, even under a mirrored parent.
        EXPECT_FLOAT_EQ(sticker.WorldRotation(), 330);
    }
    // Sticker is a child of Mirror by now, so this would close a loop.
    EXPECT_THROW(Find("Mirror").SetParent(&Find("Sticker")), std::logic_error);

    sticker.SetLocalRotation(360);
    EXPECT_EQ(sticker.LocalRotation(), 0);
}

}  // namespace
}  // namespace Engine
