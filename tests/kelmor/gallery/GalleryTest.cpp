/*
 * Checks which gallery items a player's progress unlocks, and that the gallery and extras windows
 * give input back when nothing can be shown. The manager tests build a three-day story whose
 * GallerySO items point at cutscenes, a dialogue and a flyer. They drive GalleryManager through
 * ForceInitialize or the SceneReadyChannel and read the outcome from the shared GlobalProgress
 * asset. The window tests load the managers scene first, then the windows, and act on them through
 * clicks and calls.
 */
#include "engine/render/CanvasGroup.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/gallery/ExtrasWindow.h"
#include "kelmor/gallery/GalleryManager.h"
#include "kelmor/gallery/GalleryWindow.h"
#include "kelmor/gameplay/player/GlobalProgressSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Kelmor {
namespace {

class GalleryManagerTest : public Testing::GameTest {
protected:
    GalleryManagerTest() {
        // Second hands out ProtestReprintFlyer, which the flyer item lists as a variant and not as
        // its main pamphlet, so that item has to be found through its variants. Finale belongs to
        // no day, so passing days cannot unlock it.
        AddAssets(R"(
CutsceneSO:
  Intro: {like: PrologueCutscene}
  Bulletin: {like: Intro}
  Storm: {like: Intro}
  Finale: {like: Intro}
DayDatabaseSO: {StoryDays: [First, Second, Third]}
DaySO:
  First: {tvCutscene: Bulletin, endDayDialog: Endings/Demo}
  Second: {pamphletSOList: [ProtestReprintFlyer]}
  Third: {endDayCutscene: Storm}
GallerySO:
  intro: {cutsceneSO: Intro}
  news: {cutsceneSO: Bulletin}
  talk: {galleryType: Dialogue, dialogData: Endings/Demo}
  flyer: {galleryType: Pamphlet, pamphlet: ProtestFlyer, variantPamphletList: [ProtestReprintFlyer]}
  storm: {cutsceneSO: Storm}
  finale: {cutsceneSO: Finale}
GenericDatabaseSO: {GalleryItems: [intro, news, talk, flyer, storm, finale]})");
        LoadScene(R"(
- {template: managers/databases}
- {VariableRuntimeController: {variableDatabaseSO: GlobalVariables}}
- {name: Keeper, template: managers/gallery, GalleryManager: {maxDay: 4, introCutscene: Intro, endingCutsceneList: [Finale]}})");
    }

    static GlobalProgressData& Progress() { return Asset<GlobalProgressSO>("GlobalProgress").GetGlobalProgressData(); }
    static bool IsComplete() { return Asset<Orvex::BoolVariableSO>("HasWholeGalleryVar").GetBoolValue(); }

    static void Announce(std::string_view scene) {
        Asset<Orvex::SceneDataEventChannelSO>("SceneReadyChannel").RaiseEvent(&Asset<Orvex::GameSceneDataSO>(scene));
    }

    static std::string Unlocked() {
        std::string names;
        for (const auto& item : Progress().GetUnlockedGallery()) names += item->Name() + " ";
        return names;
    }
};

TEST_F(GalleryManagerTest, FillsInTheDaysBeforeTheOneReached) {
    // A day's items open once a later day is reached: 2 adds First's bulletin and dialogue, 3 adds
    // Second's flyer. Day 9 lies past the story and adds Third's storm, but not the finale.
    // Nothing clears the gallery between cases, so they must stay in ascending order.
    const std::pair<int, std::string> cases[]{{-1, ""},
                                              {1, "intro "},
                                              {2, "intro news talk "},
                                              {3, "intro news talk flyer "},
                                              {9, "intro news talk flyer storm "}};
    for (const auto& [day, unlocked] : cases) {
        Progress().SetMaxReachedDay(day);
        Find<GalleryManager>("Keeper").ForceInitialize();
        EXPECT_EQ(Unlocked(), unlocked) << "day " << day;
    }
    EXPECT_FALSE(IsComplete());
}

TEST_F(GalleryManagerTest, AnEndingCountsAsTheWholeStoryAtTheFirstTitleScreen) {
    Announce("Finale");
    EXPECT_EQ(Unlocked(), "finale ");

    Announce("TitleScene");
    EXPECT_EQ(Progress().GetMaxReachedDay(), 4);
    EXPECT_TRUE(IsComplete());

    // The reached day is still 4 here, so an empty result shows that the catching up is not
    // repeated at a later title screen.
    Progress().ClearGallery();
    Announce("TitleScene");
    EXPECT_EQ(Unlocked(), "");
}

class GalleryWindowTest : public Testing::GameTest {
protected:
    void LoadWindows(const std::string& contentsFields = "") {
        Engine::AllScenes().Load("managers");
        RunFrames(3);
        LoadScene("- {Canvas: {}, children: [{template: gallery/window}, {template: gallery/contents, ExtrasWindow: {" +
                  contentsFields + "}}]}");
    }
};

TEST_F(GalleryWindowTest, NothingStaysLockedWhenTheLoaderIsBusy) {
    LoadWindows();
    Asset<GlobalProgressSO>("GlobalProgress").GetGlobalProgressData().UnlockGallery(Asset<GallerySO>("Evening1Item"));
    Find<GalleryWindow>("Gallery").OpenWindow(GallerySO::GalleryType::Dialogue);
    RunSeconds(1);

    // Keeps the loader occupied, so that the scene the tile asks for below cannot be loaded.
    Asset<Orvex::SceneLoadRequestEventChannelSO>("LoadMenuChannel")
        .LoadScene(&Asset<Orvex::GameSceneDataSO>("ShoreScene"));
    bool wasRequested = false;
    Asset<Orvex::BaseEventChannelSO>("LoadAdditiveSceneChannel").RegisterListener([&] { wasRequested = true; });
    Testing::Player::Click(Find("TalksPage/Viewport/Rows/Tiles").Child(0));
    // Without this, the blocker check would also pass if the click had missed the tile.
    EXPECT_TRUE(wasRequested);
    EXPECT_FALSE(Find("GalleryBlocker").IsActiveSelf());

    Find<ExtrasWindow>("Contents").OpenCredits();
    EXPECT_TRUE(Find<Engine::CanvasGroup>("Contents").IsInteractable());
}

TEST_F(GalleryWindowTest, WithoutCreditsToShowTheMenuWarnsAndKeepsItsInput) {
    LoadWindows("creditsList: [{value: Credits, conditionList: [HasRetryVar]}]");
    Find<ExtrasWindow>("Contents").OpenCredits();
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_TRUE(Find<Engine::CanvasGroup>("Contents").IsInteractable());
}

}  // namespace
}  // namespace Kelmor
