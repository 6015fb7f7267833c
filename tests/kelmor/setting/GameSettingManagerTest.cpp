/*
 * Takes the settings manager through whole runs of the game: values are set, or put straight into
 * the stored preferences, and a newly loaded manager shows what it makes of them. The cases cover
 * what survives a restart, what becomes of values that cannot be used, and what happens while the
 * preferences file is out of reach. Stored values have to be in place before Start, because the
 * manager applies them as its scene loads.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/localization/Culture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/CanvasGroup.h"
#include "kelmor/setting/GameSettingManager.h"
#include "support/GameTest.h"
#include "support/UnsearchableFolder.h"

namespace Kelmor {
namespace {

using namespace Engine;
using Settings = GameSettingManager;

class GameSettingManagerTest : public Testing::GameTest {
protected:
    // The text in `fields` is spliced into the scene description as a mapping, so it needs its own
    // braces; "{}" leaves the template's values as they are.
    Settings& Start(const std::string& fields = "{}") {
        LoadScene("- {template: managers/settings, GameSettingManager: " + fields + "}");
        return *Settings::Instance();
    }
};

TEST_F(GameSettingManagerTest, EveryChoiceIsThereAfterARestartZeroesIncluded) {
    // The shipped settings give lines longer to be read; the scale is the one that the manager is built with.
    const std::string builtWaits = "{dialogAutoContinueTime: 2.5}";
    Settings& first = Start(builtWaits);
    EXPECT_EQ(first.mixer->GetParameter(Settings::MIXER_MUSIC_VOLUME), 1);
    EXPECT_EQ(first.DialogTypingValue(), 50);
    // The wait is the built 2.5 times a factor that the slider sets: 1.375 here gives 3.4375, and
    // position 1, chosen below, gives 0.625 and so 1.5625.
    EXPECT_EQ(first.DialogAutoContinueValue(), 3.4375f);
    EXPECT_TRUE(Settings::IsUvDirectionLeft());

    // Zero and false are the values most easily lost. A loader that took them for "nothing stored"
    // would bring back the 1 and the true that were checked above.
    first.SetVolume(Settings::MIXER_MUSIC_VOLUME, 0);
    first.SetLanguage("Spanish");
    first.SetDialogRangeValue(10);
    first.SetDialogAutoContinueRangeValue(1);
    first.ApplyResolution(1280, 720, ScreenMode::BorderlessFullScreen, 60);
    Settings::SetAutoProceedDialogue(true);
    Settings::SetCurrentDateFormat("yyyy-MM-dd");
    Settings::SetFpsLimit(30);
    Settings::SetUvDirectionLeft(false);
    first.SaveAudioSettings();
    first.SaveGeneralSettings();

    Restart();
    const Settings& second = Start(builtWaits);
    EXPECT_EQ(second.mixer->GetParameter(Settings::MIXER_MUSIC_VOLUME), 0);
    EXPECT_EQ(Settings::CurrentLanguage(), "Spanish");
    EXPECT_EQ(second.DialogTypingValue(), 75);
    EXPECT_EQ(second.DialogAutoContinueValue(), 1.5625f);
    EXPECT_EQ(Service<Screen>().Size(), Vec2(1280, 720));
    EXPECT_TRUE(Service<Screen>().IsFullScreen());
    EXPECT_TRUE(Settings::AutoProceedDialogue());
    // The date format is set with dashes, and GetDateFormat puts the given separator in their
    // place.
    EXPECT_EQ(Settings::GetDateFormat("/"), "yyyy/MM/dd");
    EXPECT_EQ(Service<Screen>().FrameCap(), 30);
    EXPECT_FALSE(Settings::IsUvDirectionLeft());
}

TEST_F(GameSettingManagerTest, DamagedValuesLeaveTheGamePlayable) {
    // These values bypass the setters, so they have to be checked when the manager loads them.
    Preferences& stored = Service<Preferences>();
    stored.SetReal("MasterVolume", 400);
    stored.SetInt("DialogRangeValue", -50);
    stored.SetInt("fpsLimit", 45);
    stored.SetInt("width", 1'000'000);
    stored.SetInt("height", 720);
    stored.SetText("DateFormat", "yyyy/MM/dd");
    stored.SetText("language", "Eel");
    stored.SetInt("DialogAutoNextRangeValue", 1000);

    const Settings& settings = Start();
    EXPECT_EQ(settings.mixer->GetParameter(Settings::MIXER_MASTER_VOLUME), 1);
    EXPECT_GT(settings.DialogTypingValue(), 0);
    // A slider position outside the range goes to the nearer end: -50 becomes 1, and 1000 becomes
    // 5 below.
    EXPECT_EQ(settings.DialogRangeValue(), 1) << "the slowest typing that the slider offers";
    EXPECT_EQ(settings.DialogAutoContinueRangeValue(), 5) << "the longest wait that the slider offers";
    // The stored 45 is not kept or rounded to a neighbour; it gives -1, which also differs from
    // the 60 of a run that starts on the defaults.
    EXPECT_EQ(Settings::FpsLimit(), -1);
    // The impossible width discards the stored size as a whole. The more modest excess of 8192, in
    // a later test, is cut to the display instead.
    EXPECT_EQ(Service<Screen>().Size(), DESIGN_SIZE);
    // The stored text has usable parts but slashes between them, so it is not accepted as a
    // format.
    EXPECT_EQ(Settings::CurrentDateFormat(), "dd-MM-yyyy");
    EXPECT_EQ(Settings::CurrentLanguage(), "English");
}

// As when the file was out of reach as the run began, and the defaults took its place.
TEST_F(GameSettingManagerTest, AFileThatCouldBeReadOnlyLaterKeepsWhatThePlayerDidNotChange) {
    Restart();
    // Written after Restart and before the folder is closed, so that the read that fails is the
    // one made during the Start below.
    Engine::WriteFileDurably(DataFolder() / "preferences.json",
                             R"({"fpsLimit": 30, "DialogRangeValue": 2, "MusicVolume": -20.0, "UvDirection": 1})");
    {
        // The folder stays closed to the end of this block; the saves further down can reach the
        // file again.
        const Testing::UnsearchableFolder closed(DataFolder());
        Start();
    }
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("cannot be read")));
    // The default is in force although the file holds 30. Saving every setting as it stands would
    // put this 60 over the player's value.
    EXPECT_EQ(Settings::FpsLimit(), 60);

    Settings::SetUvDirectionLeft(false);
    // Both saves run although one setting was changed. What was not set in this run has to stay
    // out of the file, or the default music volume would replace the stored -20.
    Settings::Instance()->SaveGeneralSettings();
    Settings::Instance()->SaveAudioSettings();
    Restart();
    const Settings& second = Start();
    EXPECT_EQ(Settings::FpsLimit(), 30);
    EXPECT_EQ(second.DialogRangeValue(), 2);
    EXPECT_EQ(second.mixer->GetParameter(Settings::MIXER_MUSIC_VOLUME), -20);
    EXPECT_FALSE(Settings::IsUvDirectionLeft()) << "the one setting that the player changed";
}

// The file stays out of reach for the whole run: it holds the player's settings, and is never written over.
TEST_F(GameSettingManagerTest, AChangeThatCannotBeStoredHoldsForTheRunAndThePlayerIsToldOnce) {
    Restart();
    const std::string held = R"({"fpsLimit": 30, "UvDirection": 1})";
    Engine::WriteFileDurably(DataFolder() / "preferences.json", held);
    const CanvasGroup* notice = nullptr;
    // Saves, samples the notice after 1.5 seconds, then lets 6 more pass so that it has gone
    // before the next call. `notice` is captured by reference because it is filled in only once
    // the scene is loaded.
    const auto shownAfterStoring = [&notice, this] {
        Settings::Instance()->SaveGeneralSettings();
        Settings::Instance()->SaveAudioSettings();
        RunSeconds(1.5f);
        const float alpha = notice->Alpha();
        RunSeconds(6);
        return alpha;
    };
    {
        const Testing::UnsearchableFolder closed(DataFolder());
        LoadScene("[{template: managers/settings}, {template: managers/saving-indicator}]");
        notice = &Find<CanvasGroup>("SavingIndicator/NotStoredNotice");
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("cannot be read")));
        EXPECT_EQ(shownAfterStoring(), 0) << "nothing was changed";
        Settings::SetUvDirectionLeft(false);
        EXPECT_EQ(shownAfterStoring(), 1);
        EXPECT_FALSE(Settings::IsUvDirectionLeft()) << "the change holds for the run";
        EXPECT_EQ(notice->Alpha(), 0) << "and the notice goes";
        EXPECT_EQ(shownAfterStoring(), 0) << "told once for each change";
    }
    // Compared as whole text, so even a rewrite with the same values in another layout would fail.
    EXPECT_EQ(Engine::ReadFile(DataFolder() / "preferences.json"), held);

    // Once the file can be read, a change is stored, and nothing is said.
    Settings::SetAutoProceedDialogue(true);
    EXPECT_EQ(shownAfterStoring(), 0);
    // The write may still be under way when the save returns, so it is awaited before the file is
    // read back.
    Service<Preferences>().AwaitWrite();
    EXPECT_THAT(Engine::ReadFile(DataFolder() / "preferences.json"), testing::HasSubstr("DialogAutoProceed"));
}

// Without a window, the room is that of the largest display mode, 1920 by 1080.
TEST_F(GameSettingManagerTest, AStoredWindowIsHeldToTheRoomOnTheDisplay) {
    // Each case gives the mode, the stored values and the expected ones. In a window each number
    // is limited by itself: 8192 wide becomes 1920 while 720 stays, and a rate of 9999 becomes
    // 1000 and -60 becomes 0. Exclusive full screen keeps 2560 by 1440, though that is more than
    // the room.
    const std::tuple<ScreenMode, DisplayMode, DisplayMode> cases[] = {
        {ScreenMode::Windowed, {8192, 720, 9999}, {1920, 720, 1000}},
        {ScreenMode::Windowed, {1280, 8000, -60}, {1280, 1080, 0}},
        {ScreenMode::ExclusiveFullScreen, {2560, 1440, 60}, {2560, 1440, 60}}};
    for (const auto& [mode, stored, held] : cases) {
        Restart();
        Preferences& preferences = Service<Preferences>();
        preferences.SetInt("width", stored.width);
        preferences.SetInt("height", stored.height);
        preferences.SetInt("refreshRate", stored.refreshRate);
        preferences.SetInt("screenMode", static_cast<int>(mode));
        Start();
        EXPECT_EQ(Service<Screen>().Size(), Vec2(held.width, held.height)) << stored.width << "x" << stored.height;
        EXPECT_EQ(Settings::CurrentResolution(), held);
    }
}

TEST_F(GameSettingManagerTest, ALanguageThatIsDroppedTakesItsCultureWithIt) {
    // The lists pair up by position, and the culture list is one short. Dropping Eel has to drop
    // "en" too, which leaves Spanish with "es"; were the name alone removed, Spanish would get
    // "en". English is then left without an entry and falls back to the built-in English culture.
    const Settings& settings = Start("{languageList: [Eel, Spanish, English], languageCultureList: [en, es]}");
    EXPECT_THAT(settings.languageList, testing::ElementsAre("Spanish", "English"));
    EXPECT_EQ(&Settings::GetCultureInfo("Spanish"), Culture::Find("es"));
    EXPECT_EQ(&Settings::GetCultureInfo("English"), &Culture::English());
}

}  // namespace
}  // namespace Kelmor
