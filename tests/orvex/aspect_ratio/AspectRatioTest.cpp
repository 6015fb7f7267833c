/*
 * Changes the screen's size and checks which variant each aspect ratio handler then has in force.
 * The choice depends on the shape of the screen, on the order of the variants and on whether the
 * device is mobile, and it shows in the sizes, scales and positions that the tests read back.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/GridLayout.h"
#include "orvex/aspect_ratio/AspectRatioDetector.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using Engine::Vec2;

class AspectRatioTest : public Testing::GameTest {
protected:
    static Engine::Screen& Screen() { return Engine::Service<Engine::Screen>(); }

    void Resize(int width, int height) {
        Screen().SetResolution({width, height});
        RunFrames();
    }
};

TEST_F(AspectRatioTest, TheFirstVariantThatSuitsAppliesWithinTheFrame) {
    LoadScene(R"(
- name: Screen
  Canvas: {}
  children:
    - name: Panel
      RectAspectRatioHandler:
        aspectRatioConfigList:
          - {referenceResolution: [4, 3], overrideWidth: true, width: 1}
          - {rangeResolution: true, maxReferenceResolution: [2560, 1080], overrideWidth: true, width: 2}
          - {referenceResolution: [20, 9], overrideWidth: true, width: 3}
        defaultMobileAspectRatio: {overrideWidth: true, width: 4})");
    // 1366x768 is 1.78 and falls in the range. 2560x1080 is 2.37, the range's own upper end, which
    // does not count as inside, so the first variant steps in. 2400x1080 is 2.22 and suits both
    // the range and 20:9, where the earlier one wins. 1920x1200 is 1.6 and suits none, so a mobile
    // device gets its own default.
    const std::tuple<int, int, bool, float> cases[] = {
        {1366, 768, false, 2}, {2560, 1080, false, 1}, {2400, 1080, false, 2}, {1920, 1200, true, 4}};
    for (const auto& [width, height, isMobile, variant] : cases) {
        // The flag is set before the resize, so that it is in place when the new shape is handled.
        Screen().SetMobile(isMobile);
        Resize(width, height);
        EXPECT_EQ(Find("Panel").GetTransform().Size().x, variant) << width << 'x' << height;
    }
}

TEST_F(AspectRatioTest, EachHandlerAppliesItsOwnKindOfVariant) {
    LoadScene(R"(
- name: Camera
  Camera: {}
  CameraAspectRatioHandler:
    canActiveOnOrthographic: true
    aspectRatioConfigList: [{}, {referenceResolution: [4, 3], orthographicSize: 720}]
- name: Prop
  TransformAspectRatioHandler: {aspectRatioConfigList: [{}, {referenceResolution: [4, 3], overrideScale: true, scale: 2}]}
- name: Screen
  Canvas: {}
  CanvasScaler: {}
  CanvasAspectRatioHandler: {aspectRatioConfigList: [{matchWidthOrHeight: 1}]}
  AspectRatioDetector: {}
  children:
    - name: Grid
      GridLayout: {cellSize: 30}
      GridAspectRatioHandler: {aspectRatioConfigList: [{}, {referenceResolution: [4, 3], cellSize: 20}]}
      LocatorAspectRatioHandler: {aspectRatioConfigList: [{}, {referenceResolution: [4, 3], anchoredPosition3D: 7}]})");
    Resize(800, 600);
    // Both sizes are 4:3, so the second resize brings no new shape, and the detector goes on
    // reporting 800x600.
    Resize(1600, 1200);
    EXPECT_EQ(Find<Engine::Camera>("Camera").OrthographicSize(), 720);
    EXPECT_EQ(Find("Prop").GetTransform().LocalScale(), Vec2(2));
    // Matching the height keeps the canvas 1080 units high on a screen of 1200 pixels.
    EXPECT_FLOAT_EQ(Find("Screen").GetTransform().Size().y, 1080);
    EXPECT_EQ(Find<Engine::GridLayout>("Grid").CellSize(), Vec2(20));
    EXPECT_EQ(Find("Grid").GetTransform().AnchoredPosition(), Vec2(7));
    EXPECT_EQ(Find<AspectRatioDetector>("Screen").CurrentResolution(), Vec2(800, 600)) << "the shape is the same";
    // 16:9 suits no variant here, and the empty first one overrides nothing. The cell size must
    // return to 30 and not stay at the 20 that was applied last.
    Resize(1280, 720);
    EXPECT_EQ(Find<Engine::GridLayout>("Grid").CellSize(), Vec2(30)) << "the authored grid is the fallback";
}

TEST_F(AspectRatioTest, StartUpLeavesAnUnsupportedShapeForTheLargestSupportedResolution) {
    // The size is set before the scene loads, so the check meets it at start-up: 2000 / 2500 =
    // 0.8.
    Resize(2000, 2500);
    LoadScene("- {template: ui/screen-check}");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Current Resolution: 2000x2500 (0.8) is NOT supported."));
    EXPECT_EQ(Screen().Size(), Vec2(1920, 1080));
}

}  // namespace
}  // namespace Orvex
