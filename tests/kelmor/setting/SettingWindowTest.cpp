/*
 * Drives the settings window through its own tabs, sliders and buttons, and reads the results from
 * the mixer, the screen and the event channels. Open loads the manager together with the window
 * and starts recording the pause and resume events; the tests then act as a player would. The
 * order of the recorded entries matters as much as their number.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "kelmor/setting/GameSettingManager.h"
#include "kelmor/setting/SettingWindow.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// The shipped window, open during play.
class SettingWindowTest : public Testing::GameTest {
protected:
    SettingWindow& Open() {
        // Listening starts before the window opens, because opening is what raises PauseGame. Each
        // listener keeps its own copy of the name.
        for (const std::string name : {"PauseGame", "ResumeGame"}) {
            Asset<Orvex::BaseEventChannelSO>(name + "Channel").RegisterListener([=, this] { heard.push_back(name); });
        }
        LoadScene("[{template: managers/settings}, {template: settings/window, Canvas: {}}]");
        Find<SettingWindow>("SettingsWindow").OpenWindow();
        return Find<SettingWindow>("SettingsWindow");
    }

    std::vector<std::string> heard;
};

TEST_F(SettingWindowTest, PausesOnceAndResumesAtBothEndsOfItsClosingHoweverOftenThatIsAsked) {
    SettingWindow& window = Open();
    window.CloseWindow();
    // The second request comes while the window is closing and adds nothing. The first raises
    // ResumeGame at once, and the end of the closing, within 0.3 seconds, raises it again; until
    // then the window still counts as opened.
    window.CloseWindow();
    EXPECT_THAT(heard, ElementsAre("PauseGame", "ResumeGame"));
    EXPECT_TRUE(window.IsOpened());
    RunSeconds(0.3f);
    EXPECT_THAT(heard, ElementsAre("PauseGame", "ResumeGame", "ResumeGame"));
    EXPECT_FALSE(window.IsOpened());
}

TEST_F(SettingWindowTest, TheVolumeScaleIsOneOfAmplitude) {
    Open();
    Find<Button>("AudioTab").Click();
    const AudioMixer& mixer = Asset<AudioMixer>("GameMixer");
    // Showing the tab is enough to bring the volume down to what the slider can express.
    EXPECT_NEAR(mixer.GetParameter("MusicVolume"), 0, 0.01f) << "the first run's +1 dB is above the slider's top";
    // Position divided by 10 is the amplitude, so 5 gives 20 * log10(0.5) = -6.02 dB and 10 gives
    // 0 dB. Zero has no finite logarithm and stands for a floor near -80, hence the wider
    // tolerance.
    for (const auto& [position, decibels] : {std::pair(0.0f, -80.0f), {5.0f, -6.02f}, {10.0f, 0.0f}}) {
        Find<Slider>("MusicVolume").SetValue(position);
        EXPECT_NEAR(mixer.GetParameter("MusicVolume"), decibels, position == 0 ? 1 : 0.01f);
    }
}

TEST_F(SettingWindowTest, LookingAtASilencedVolumeLeavesItSilent) {
    Open();
    Find<Button>("AudioTab").Click();
    Find<Slider>("MusicVolume").SetValue(0);
    // Each visit sets the slider from the mixer again. If that round trip raised the level even
    // slightly, ten visits would add up and break the limit of -79.
    for (int visit = 0; visit < 10; ++visit) Find<Button>("AudioTab").Click();
    EXPECT_LT(Asset<AudioMixer>("GameMixer").GetParameter("MusicVolume"), -79);
}

TEST_F(SettingWindowTest, AScreenModeChosenBeforeAnyResolutionKeepsTheWindowsSize) {
    // The size is set on the screen itself, not through the settings, so the mode change has to
    // take it from there.
    Service<Screen>().SetResolution({1600, 900});
    Open();
    Find<Button>("GraphicsTab").Click();
    Find<Dropdown>("ScreenModeChoice").SetValue(0);
    EXPECT_TRUE(Service<Screen>().IsFullScreen());
    EXPECT_EQ(Service<Screen>().Size(), Vec2(1600, 900));
}

TEST_F(SettingWindowTest, AScreenModeThatIsNotOfferedIsStillNamedInTheNewLanguage) {
    Service<Screen>().SetResolution({1600, 900}, ScreenMode::Maximized);
    Open();
    Find<Button>("GraphicsTab").Click();
    // The language changes while the tab is showing, so the caption has to be renamed in place.
    GameSettingManager::Instance()->SetLanguage("Spanish");
    EXPECT_EQ(Find<Text>("ScreenModeChoice/Caption").GetText(), "Pantalla completa");
}

TEST_F(SettingWindowTest, LeavingForTheTitleScreenStoresTheSettingsAndResumesFirst) {
    Open();
    // The scene request goes into the same list as the channel events, which lets one comparison
    // prove that play resumes before the title scene is asked for.
    Asset<Orvex::SceneLoadRequestEventChannelSO>("LoadMenuChannel").OnLoadingRequested.Add([this](const auto& request) {
        heard.push_back(request.scene->Name());
    });
    // Nothing here saves explicitly. The mirrored preview after the restart, with its negative x
    // scale, shows that leaving stored the change.
    Find<Button>("SwapLampHand").Click();
    Find<Button>("MainMenuButton").Click();
    RunFrames(2);
    Find<Button>("ConfirmMainMenu").Click();
    EXPECT_THAT(heard, ElementsAre("PauseGame", "ResumeGame", "TitleScene"));

    Restart();
    Open();
    EXPECT_LT(Find("LampPreview").GetTransform().LocalScale().x, 0);
}

}  // namespace
}  // namespace Kelmor
