/*
 * Plays through an exhibition stand in simulated time and checks who has the screen: the title,
 * the trailer or another scene. Start writes the content, chooses the stand's configuration, loads
 * the managers and then asks for a scene, so a test calls it before looking at any of them. From
 * there the tests let frames pass and read the trailer state, cursor, music, loaded scene or files
 * on disk.
 */
#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "orvex/audio/SoundManager.h"
#include "orvex/exhibition/ExpoManager.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/ui/cursor/CursorController.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

/// The shipped managers over empty scenes, at a stand whose patience is two seconds.
class ExpoManagerTest : public Testing::GameTest {
protected:
    // The clip name is pasted into the scene text, so "null" gives a trailer without a film.
    // Doubled braces there come out of fmt as single ones.
    void Start(std::string_view scene, std::string_view clip = "cards") {
        AddFile("scenes/bare.yaml", "[{name: Bare}]");
        AddAssets(R"(
            StartGameConfigurationSO:
              Stand: {like: ExhibitionGame, disableSave: false, idleTimeToShowTrailer: 2, gameplayIdleTime: 2}
            GameSceneDataSO:
              TitleScene: {sceneType: Menu, assetName: bare, musicTrack: music/title}
              Elsewhere: {sceneType: Menu, assetName: bare})");
        Engine::Assets().ChooseGlobal(Asset<StartGameConfigurationSO>("Stand"));
        LoadScene(fmt::format(R"(
            - {{template: managers/databases}}
            - {{template: managers/scene-loader}}
            - {{template: ui/overlay}}
            - {{template: managers/sound}}
            - {{template: managers/exhibition, TrailerController: {{videoClip: {}}}}})",
                              clip));
        // The request goes over a channel, so the managers have to be in the scene before it is
        // raised.
        Asset<SceneLoadRequestEventChannelSO>("LoadMenuChannel").LoadScene(&Asset<GameSceneDataSO>(scene));
        // Time for the load to finish, yet less than the two seconds of patience.
        RunSeconds(1.5f);
    }

    static bool IsTrailerOn() { return Find<ExpoManager>("Exhibition").IsPlayingTrailer(); }
    static bool IsTitleInCharge() { return CursorController::IsVisible() && SoundManager::CurrentBgm(); }
};

TEST_F(ExpoManagerTest, TheTitleComesBackWhenTheTrailerEndsAndGivesWayAgain) {
    Start("TitleScene");
    for (int round = 0; round < 2; ++round) {
        // The frame limit makes a trailer that never comes fail the assertion below instead of
        // hanging the test.
        for (int frame = 0; frame < 300 && !IsTrailerOn(); ++frame) RunFrames();
        ASSERT_TRUE(IsTrailerOn());
        EXPECT_FALSE(CursorController::IsVisible());
        for (int frame = 0; frame < 600 && IsTrailerOn(); ++frame) RunFrames();
        RunSeconds(1.5f);
        EXPECT_TRUE(IsTitleInCharge());
        EXPECT_FALSE(Find("Trailer").IsActive());
    }
}

TEST_F(ExpoManagerTest, WithoutAFilmTheTitleKeepsItsCursorAndMusic) {
    Start("TitleScene", "null");
    RunSeconds(6);
    EXPECT_TRUE(IsTitleInCharge());
}

TEST_F(ExpoManagerTest, AHeldCountdownGoesOnFromWhereItStood) {
    Start("Elsewhere");
    RunSeconds(4);
    // The four seconds so far have not brought the title, and the ten held ones must not count. A
    // countdown starting afresh on release would have just the last 4.5 seconds.
    Asset<BoolVariableSO>("IsIdleTimerHeldVar").SetValue(true);
    RunSeconds(10);
    EXPECT_EQ(SceneLoader::CurrentLoadedScene()->Name(), "Elsewhere");
    Asset<BoolVariableSO>("IsIdleTimerHeldVar").SetValue(false);
    RunSeconds(4.5f);
    EXPECT_EQ(SceneLoader::CurrentLoadedScene()->Name(), "TitleScene");
}

TEST_F(ExpoManagerTest, QuittingDeletesTheStandsSavesAndNotAPlayers) {
    // The += joins without a separator, so this is a sibling of the data folder, not a folder
    // inside it.
    const auto players = std::filesystem::path(DataFolder()) += " (Full)/Saves/Save 0/player.vessik";
    Engine::WriteFileDurably(players, "kept");
    Start("TitleScene");
    // Asked for after Start, because the path depends on the configuration in force.
    const auto stands = SaveManager::GetSavePath("Save 0", "player");
    Engine::WriteFileDurably(stands, "deleted");
    Restart();
    EXPECT_TRUE(std::filesystem::exists(players));
    EXPECT_FALSE(std::filesystem::exists(stands));
}

}  // namespace
}  // namespace Orvex
