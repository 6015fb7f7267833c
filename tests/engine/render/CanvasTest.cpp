/*
 * Checks how canvases and cameras map units to screen pixels. Each test loads a small scene,
 * alters it in place and reads sizes or positions back, so later expectations build on earlier
 * changes. World positions in an overlay canvas are screen pixels from the lower left corner.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using CanvasTest = Testing::GameTest;
using CameraTest = Testing::GameTest;

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

TEST_F(CanvasTest, AnOverlayFollowsTheScreenAndItsScaler) {
    LoadScene("- {name: Root, Canvas: {}, CanvasScaler: {}, children: [{name: Corner, anchor: [1, 1], Canvas: {}}]}");
    const Transform& root = Find("Root").GetTransform();

    Service<Screen>().SetResolution({960, 720});
    // The width decides at first: 960 / 1920 is a factor of 0.5, and 720 / 0.5 gives a height of
    // 1440.
    EXPECT_THAT(root.Size(), IsNear(1920, 1440));
    EXPECT_THAT(Find("Corner").GetTransform().WorldPosition(), IsNear(960, 720));
    EXPECT_FLOAT_EQ(Find<Canvas>("Corner").ScaleFactor(), 0.5f);

    Find<CanvasScaler>("Root").SetMatchWidthOrHeight(1);
    EXPECT_THAT(root.Size(), IsNear(1440, 1080));
    Find<CanvasScaler>("Root").SetScaleMode(ScaleMode::ConstantPixelSize);
    EXPECT_THAT(root.Size(), IsNear(960, 720));
}

TEST_F(CanvasTest, ACameraCanvasCoversTheViewOrElseTheScreen) {
    LoadScene(R"(
- {Canvas: {mode: Camera, camera: Eye}, children: [{name: Corner, anchor: [1, 1]}]}
- {name: Eye, position: [100, 0], Camera: {orthographicSize: 270}})");
    // On a 16:9 screen the view reaches 270 up and 270 * 16 / 9 = 480 sideways from the eye at x =
    // 100.
    EXPECT_THAT(Find("Corner").GetTransform().WorldPosition(), IsNear(580, 270));
    Find("Eye").SetActive(false);
    RunFrames();
    EXPECT_THAT(Find("Corner").GetTransform().WorldPosition(), IsNear(1920, 1080));
}

TEST_F(CameraTest, APhysicalCameraKeepsAllOfItsSensorInView) {
    LoadScene("- {name: Eye, Camera: {orthographic: false}}");
    Camera& camera = Find<Camera>("Eye");
    Service<Screen>().SetResolution({800, 600});
    // At 4:3 the 960 to each side stay and the height grows to 720; the wider screen below keeps
    // the height of 540 instead.
    EXPECT_THAT(camera.ScreenToWorld({800, 600}), IsNear(960, 720));
    Service<Screen>().SetResolution({2400, 1080});
    EXPECT_THAT(camera.ScreenToWorld({2400, 1080}), IsNear(1200, 540));
    camera.SetLensShift({0, 0.5f});
    EXPECT_THAT(camera.WorldToScreen({0, 0}), IsNear(1200, 0));
}

TEST_F(CameraTest, TheMainCameraIsTheOneEnabledLongest) {
    LoadScene("[{Camera: {main: false}}, {name: First, Camera: {}}, {name: Second, Camera: {}}]");
    EXPECT_EQ(Camera::Main(), &Find<Camera>("First"));
    Find("First").SetActive(false);
    // Enabled again, First counts as the newest and falls behind Second.
    Find("First").SetActive(true);
    EXPECT_EQ(Camera::Main(), &Find<Camera>("Second"));
}

}  // namespace
}  // namespace Engine
