#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "orvex/screenshot/ImageUtils.h"
#include "orvex/screenshot/ScreenshotController.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

/// A blue screen under a red interface.
class ScreenshotTest : public Testing::GameTest {
protected:
    void Start(const std::string& name = "Shot") {
        Service<Screen>().SetResolution({160, 90});
        LoadScene(R"(
            - {name: Camera, Camera: {background: "#0000ff"}}
            - {name: Hud, Canvas: {}, CanvasGroup: {}, children: [{name: Red, anchor: fill, Image: {color: "#ff0000"}}]}
            - name: Shutter
              Button: {}
              Text: {}
              TweenAnimation: {}
              ScreenshotController:
                screenshotButton: .
                hideButtonOnAwake: false
                uiToHideDuringScreenshot: [Hud]
                notificationText: .
                notificationTween: .
                screenshotName: )" +
                  name);
    }
    void Shoot() {
        Find<ScreenshotController>("Shutter").ScreenshotAndCopyClipboard();
        RunFrames(2);
    }
    static std::vector<fs::path> Files() { return {fs::directory_iterator(ScreenshotController::GetFolderPath()), {}}; }
};

TEST_F(ScreenshotTest, ShotsOfTheSameSecondAreAllKeptAndShowNoInterface) {
    Start();
    Shoot();
    Shoot();
    ASSERT_THAT(Files(), SizeIs(2));
    const Pixel middle =
        Bitmap::Load(ScreenshotController::GetFolderPath() / "Shot_2025-04-30_10-00-00.jpg").At(80, 45);
    EXPECT_GT(middle.b, 240);
    EXPECT_LT(middle.r, 16);
}

TEST_F(ScreenshotTest, AFailedWriteGivesNoNoticeAndTheNextShotWorks) {
    Start();
    WriteFileDurably(ScreenshotController::GetFolderPath(), "a file where the folder should be");
    Shoot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("An error occurred while saving the file: ")));
    EXPECT_EQ(Find<Text>("Shutter").GetText(), "");

    fs::remove(ScreenshotController::GetFolderPath());
    Shoot();
    EXPECT_THAT(Find<Text>("Shutter").GetText(), EndsWith("/Brennock Screenshots"));
}

TEST_F(ScreenshotTest, ANameCannotLeadOutOfTheFolderNorJamTheButton) {
    Start("../escape");
    Shoot();
    Shoot();
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("cannot name a screenshot"))));
}

TEST(ImageUtilsTest, OnlyTheLongerSideIsHeldToTheLimit) {
    const std::pair<Int2, Int2> cases[] = {
        {{240, 108}, {192, 86}}, {{108, 240}, {86, 192}}, {{128, 72}, {128, 72}}, {{1000, 1}, {192, 1}}};
    for (const auto& [size, expected] : cases) EXPECT_EQ(ImageUtils::ResizeTexture(Bitmap(size), 192).Size(), expected);
}

}  // namespace
}  // namespace Orvex
