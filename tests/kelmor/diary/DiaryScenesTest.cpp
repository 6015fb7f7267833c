/*
 * Plays the diary, the notebook and the sandbox sticker book in their real scenes by clicking and
 * dragging, then reads the saved records. Apart from the notebook case, a scene is opened by
 * raising a load request on a channel, and records a case needs beforehand are seeded before that
 * request. Results are compared as short sticker names, one string per record, so page order
 * matters as much as content.
 */
#include "DiaryTest.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/diary/DiarySandboxManager.h"
#include "kelmor/diary/DiaryWindow.h"
#include "kelmor/gameplay/player/GlobalProgressSO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
namespace Player = Testing::Player;

class DiaryScenesTest : public Testing::DiaryTest {
protected:
    void Start() {
        Engine::AllScenes().Load("managers");
        RunFrames(3);
    }

    void Open(const char* channel, const char* scene) {
        Asset<Orvex::SceneLoadRequestEventChannelSO>(channel).LoadScene(&Asset<Orvex::GameSceneDataSO>(scene));
        RunSeconds(2.5f);
    }

    void OpenSandbox(DiaryDataList stored) {
        Start();
        Progress().playerDiaryDataList = std::move(stored);
        Open("LoadLocationChannel", "StickerBookScene");
    }

    // A positive x lands on the right page and a negative one on the left, since OnBook measures
    // from the spine. The tray is closed again so that the next Stick can open it.
    void Stick(std::string_view sticker, float x) {
        Press("Decorate");
        Carry(sticker, OnBook(x, 200));
        Press("CloseTray");
    }

    static DiaryDataList& Unlocked() { return Asset<PlayerDataSO>("PlayerData").GetPlayerData().unlockedDiaryDataList; }
    static GlobalProgressData& Progress() { return Asset<GlobalProgressSO>("GlobalProgress").GetGlobalProgressData(); }
};

TEST_F(DiaryScenesTest, OneButtonFinishesTheWritingOffersAPageAndLeaves) {
    Start();
    Open("LoadDiaryChannel", "Day1Diary");
    // The three presses differ by state: the first ends the running animation, the second brings
    // up the decorating page, the third leaves.
    ASSERT_TRUE(Book().IsAnimating());
    Press("CloseDiary");
    EXPECT_FALSE(Book().IsAnimating());
    EXPECT_FALSE(Find("Decorate").IsActive());
    Press("CloseDiary");
    EXPECT_TRUE(Find("Decorate").IsActive());
    Press("CloseDiary");
    RunSeconds(1);
    EXPECT_FALSE(Engine::AllScenes().IsLoaded("diary"));
    EXPECT_THAT(Unlocked(), testing::IsEmpty()) << "an untouched blank page is not kept";
}

TEST_F(DiaryScenesTest, EachPageUpdatesItsOwnRecordAndTheNewOneIsAppendedOnce) {
    Start();
    // The null sticker stands for a kind that no longer exists. It has to survive the update and
    // read back as "?", in its own record.
    Unlocked() = {Record("BlankDiary", {{0, nullptr}}), Record("BlankDiary", {{0, "TeaSticker"}, {1, "CatSticker"}}),
                  Record("Day1Diary")};
    Open("LoadDiaryChannel", "Day1Diary");
    Press("CloseDiary");
    Press("CloseDiary");
    Stick("GullSticker", 300);
    // Click and Return follow each other without the half second that Press would wait, so leaving
    // is asked for twice in a row. A second append would show up as a fifth record.
    Player::Click(Find("CloseDiary"));
    Player::Tap(Engine::Key::Return);
    EXPECT_THAT(StickersOf(Unlocked()), ElementsAre("?", "Tea Cat", "", "Gull"));
}

TEST_F(DiaryScenesTest, TheNotebookHasTabsOnlyOnceThereIsADiary) {
    StartNewGame();
    auto& notebook = Find<DiaryWindow>("Notebook");
    for (const bool hasDiary : {false, true}) {
        if (hasDiary) Unlocked() = {Record("Day1Diary")};
        notebook.OpenWindow();
        for (const char* button : {"ObjectivesTab", "DiaryTab", "OpenDiary"})
            EXPECT_EQ(Find(button).IsActive(), hasDiary) << button;
        notebook.CloseWindow();
    }
}

TEST_F(DiaryScenesTest, TheSandboxGrowsWhenItsLastSpreadIsDecorated) {
    OpenSandbox({std::make_shared<DiaryData>()});
    ASSERT_EQ(Book().GetPages().size(), 2u) << "no stored record has a diary";
    // With the list emptied behind the book's back, closing the tray must write both open pages
    // again, blank ones included.
    Progress().playerDiaryDataList.clear();
    Press("Decorate");
    Press("CloseTray");
    EXPECT_THAT(StickersOf(Progress().playerDiaryDataList), ElementsAre("", ""));

    // Gull goes on the right page and Tea on the left, so Tea is listed first. The two pages
    // become four once, because the new last spread is still blank when Tea is added.
    Stick("GullSticker", 300);
    Stick("TeaSticker", -300);
    EXPECT_THAT(StickersOf(Progress().playerDiaryDataList), ElementsAre("Tea", "Gull", "", ""));
}

TEST_F(DiaryScenesTest, TheSandboxStopsAtFiftyPages) {
    Start();
    Progress().playerDiaryDataList.assign(49, Record("BlankDiary"));
    // Index 48 is the last of the 49 records and, being even, a left page. Page 50 completes that
    // spread, and decorating it twice must add nothing more.
    Progress().lastPlayerDiaryIndex = 48;
    Open("LoadLocationChannel", "StickerBookScene");
    Stick("GullSticker", -300);
    EXPECT_EQ(Book().GetPages().size(), 50u);
    Stick("TeaSticker", -500);
    EXPECT_EQ(Progress().playerDiaryDataList.size(), 50u);
}

TEST_F(DiaryScenesTest, InTheSandboxOldStickersMoveAndASpreadCanBeCleared) {
    Start();
    Progress().playerDiaryDataList = {Record("BlankDiary", {{0, "GullSticker"}}), Record("BlankDiary"),
                                      Record("BlankDiary", {{0, "TeaSticker"}})};
    Open("LoadLocationChannel", "StickerBookScene");
    // Unlike a sticker from an earlier day in the diary, this one may change pages: Gull leaves
    // record 0 for record 1. Clearing then empties both pages of the spread but not Tea in record
    // 2.
    Stick("GullSticker", 300);
    EXPECT_THAT(StickersOf(Progress().playerDiaryDataList), ElementsAre("", "Gull", "Tea"));

    Press("Decorate");
    Press("ClearSpread");
    EXPECT_THAT(StickersOf(Progress().playerDiaryDataList), ElementsAre("", "", "Tea"));
    EXPECT_EQ(Find("GullSticker").Parent(), &Find("Stickers"));
}

TEST_F(DiaryScenesTest, TheSandboxIsLeftOnceEvenWhenItsSaveGoesWrong) {
    OpenSandbox({});
    // Decorating the only spread adds a second one, which gives NextPage somewhere to go. Its left
    // page has index 2, the value expected at the end.
    Stick("GullSticker", 300);
    Press("NextPage");
    Asset<Orvex::BaseEventChannelSO>("StickersStoredChannel").RegisterListener([] {
        throw std::runtime_error("jammed");
    });
    auto& leave = Find<Engine::Button>("LeaveStickerBook");
    // Two direct clicks with no time between them. A single "jammed" error shows that the throwing
    // listener ran once, and reaching the title shows that the exception did not stop the exit.
    leave.Click();
    leave.Click();
    RunUntil([] { return Orvex::SceneLoader::CurrentLoadedScene()->Name() == "TitleScene"; }, "the title");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("jammed")));
    EXPECT_FALSE(DiarySandboxManager::IsSandboxMode());
    EXPECT_EQ(Progress().lastPlayerDiaryIndex, 2);
}

}  // namespace
}  // namespace Kelmor
