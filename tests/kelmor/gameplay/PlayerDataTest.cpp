/*
 * Drives the player's save data and the global progress from live game state to JSON files and
 * back, then checks what the game makes of the result. The fixture supplies a small set of assets,
 * and a helper writes hand-made JSON where a container is saved and loads it straight away.
 * Loading a playthrough fills the saved data; Reinitialize on the player manager then carries it
 * into variables, features, guides and inventory, so it has to come after the load. The remaining
 * tests cover save ordering, unlock announcements, household charges and diary pages on the same
 * assets.
 */
#include <fmt/format.h>

#include "PlaythroughTest.h"
#include "kelmor/diary/record/DiaryData.h"
#include "kelmor/diary/record/DiarySO.h"
#include "kelmor/gallery/GallerySO.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/GlobalProgressSO.h"
#include "kelmor/guide/GuideEventChannelSO.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/inventory/ItemSO.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/save_system/database/BaseDatabaseSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/NoFreeDescriptors.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
namespace SaveManager = Orvex::SaveManager;

class PlayerDataTest : public Testing::PlaythroughTest {
protected:
    PlayerDataTest() {
        // Things is the database through which saved ids are turned back into assets, so an asset
        // that a test saves and reloads by id must be listed there. Blank is left out because it
        // serves just the decoration test, which works on pointers. TestDays holds a single day,
        // so day 2 already lies past its end.
        AddAssets(R"(
ItemSO: {Bread: {like: FoodTin}, Soup: {like: FoodTin}}
ShopItemSO: {Kettle: {like: Groceries, dayToUnlock: 9}, Stool: {like: Groceries}}
GuideSO: {First, Second}
DiarySO: {Monday: {assetName: title}, Blank: {assetName: title}}
GallerySO: {Sunset}
DaySO: {Only: {unlockCitizenDocument: true}}
DayDatabaseSO: {TestDays: [Only]}
GenericDatabaseSO: {Things: {objectAssetList: [Bread, Soup, Kettle, Stool, First, Second, Monday, Sunset]}}
DefaultDatabaseConfigSO:
  DefaultDatabases:
    defaultDatabaseSOList: [[Only, TestDays], [Bread, Things], [First, Things], [Monday, Things], [Sunset, Things]]
IntVariableSO: {EndingsSeenVar: 0}
VariableDatabaseSO: {GlobalVariables: [EndingsSeenVar]}
DailyConsumptionSO:
  TwoSuppers:
    - {itemData: [Bread, 2], price: 10}
    - {fromMultipleItems: true, itemDatas: [[Bread, 1], [Soup, 1]], price: 20}
    - {useItemSO: false, itemData: [Soup, 1], price: 5}
)");
    }

    static PlayerDataSO& Saved() { return Asset<PlayerDataSO>("PlayerData"); }
    static GlobalProgressSO& Progress() { return Asset<GlobalProgressSO>("GlobalProgress"); }
    static int Variable(const char* name) { return Asset<Orvex::IntVariableSO>(name).GetIntValue(); }
    // The path comes from the container's own SaveFileName, so the same helper serves the
    // playthrough and the global progress without one overwriting the other. The result is false
    // when the file is refused, which some tests expect.
    static bool Load(Orvex::SaveContainerSO& container, const std::string& json) {
        SaveManager::WriteFile(json, SaveManager::GetSavePath("Save 0", container.SaveFileName()));
        return SaveManager::LoadGameData(container, "Save 0");
    }
};

TEST_F(PlayerDataTest, APlaythroughSurvivesSavingAndLoading) {
    PlayerDataManager& before = StartPlaythrough();
    // A negative amount with a fraction shows two things at once: the exact float must survive the
    // file, while MoneyVar gets the whole part cut toward zero, -12 and not -13.
    before.SetMoney(-12.7f);
    before.SetDay(2);
    before.SetGovernmentFlyer(3);
    before.SetDemonstrantFlyer(4);
    before.UnlockFeature(Asset<DaySO>("Only"));
    before.UnlockGuide({&Asset<GuideSO>("Second"), &Asset<GuideSO>("First")});
    before.UnlockDiary(&Asset<DiarySO>("Monday"));
    before.AddToInventory(Asset<ItemSO>("Bread"), 2, false);
    // The date is stamped once, before the first save. The second save below leaves it alone,
    // which is what lets the two files be compared as whole strings.
    Saved().UpdateSavingDate();
    ASSERT_TRUE(SaveManager::SaveGameData(Saved(), "Save 0"));
    const std::string firstFile = SaveManager::ReadFile("Save 0", "Playthrough");

    // Nothing may leak from memory into the second half, so the game is restarted and the player
    // is loaded without Initialize. What the checks find must then come from the file.
    Restart();
    PlayerDataManager& after = LoadPlaythrough();
    ASSERT_TRUE(SaveManager::LoadGameData(Saved(), "Save 0"));
    after.Reinitialize();
    EXPECT_EQ(after.Money(), -12.7f);
    EXPECT_EQ(Variable("MoneyVar"), -12);
    EXPECT_EQ(Variable("GovernmentFlyerVar"), 3);
    EXPECT_EQ(Variable("DemonstrantFlyerVar"), 4);
    EXPECT_TRUE(Asset<Orvex::BoolVariableSO>("IsEndStoryVar").GetBoolValue());
    // Second was unlocked before First, and that order has to be kept; a list sorted by name or by
    // database position would fail here.
    EXPECT_THAT(after.UnlockedGuides(), ElementsAre(&Asset<GuideSO>("Second"), &Asset<GuideSO>("First")));
    EXPECT_TRUE(Saved().GetPlayerData().HasUnlock(&Asset<DiarySO>("Monday")));
    EXPECT_TRUE(after.HasUnlockCitizenDocument());
    EXPECT_EQ(after.GetItemAmount(Asset<ItemSO>("Bread")), 2);

    ASSERT_TRUE(SaveManager::SaveGameData(Saved(), "Save 0"));
    EXPECT_EQ(SaveManager::ReadFile("Save 0", "Playthrough"), firstFile);
    // The loaded list is the live one.
    after.AddToInventory(Asset<ItemSO>("Soup"), 1, false);
    // Bread came from the file and Soup was added afterwards, giving 2. Had Reinitialize worked on
    // a copy of the loaded list, the saved data would still hold 1 and the next save would lose
    // the Soup.
    EXPECT_EQ(Saved().GetPlayerData().inventoryDataList->size(), 2u);
}

TEST_F(PlayerDataTest, WhatASaveNamesButTheGameLacksIsPassedOver) {
    PlayerDataManager& player = LoadPlaythrough();
    // Each list mixes null, an id with no asset, or a real id, so one bad entry must not cost its
    // neighbours: First and Monday still have to be unlocked.
    ASSERT_TRUE(Load(Saved(), R"({"day": 1, "unlockedGuideIdList": ["Gone", "First"], "unlockedDiaryIdList": ["Monday"],
        "unlockedDiaryDataList": [null, {"diaryId": "Gone", "decorationSettingList": [{"key": 0, "value": null}]}],
        "inventoryDataList": [null, {"itemObjectId": "Gone", "_amount": 2}],
        "activeObjectiveList": [null, {"objectiveId": "Gone"}]})"));
    // Messages from the load are drained unchecked, since this test is about the state that
    // results and not about the wording.
    TakeWarnings();
    TakeErrors();
    player.Reinitialize();

    EXPECT_THAT(player.UnlockedGuides(), ElementsAre(&Asset<GuideSO>("First")));
    EXPECT_TRUE(Saved().GetPlayerData().HasUnlock(&Asset<DiarySO>("Monday")));
    EXPECT_TRUE(Saved().GetUsedDecorationList().empty());
    EXPECT_TRUE(Saved().ActiveObjectiveList().empty());
    EXPECT_EQ(player.GetItemAmount(Asset<ItemSO>("Bread")), 0);
    // Two entries went in, a null and a line for an unknown item; one remains in the list, and it
    // adds nothing to the amount of Bread.
    EXPECT_EQ(Saved().GetPlayerData().inventoryDataList->size(), 1u);
}

TEST_F(PlayerDataTest, ListsThatTheGameKeepsUniqueAreMadeSoAndAnOutsizedSaveIsSetAside) {
    PlayerDataManager& player = LoadPlaythrough();
    std::string guides, lines;
    // The loop yields 20,000 guide ids made of four distinct strings, and 5,000 Bread lines whose
    // amounts run from 1 to 5,000. Because the amounts differ, the final count tells which line
    // was used.
    for (int i = 0; i < 5'000; ++i) {
        guides += R"("First", "Second", "First |(GuideSO)|", "Gone", )";
        lines += fmt::format(R"({{"itemObjectId": "Bread", "_amount": {}}}, )", i + 1);
    }
    ASSERT_TRUE(Load(Saved(), R"({"day": 1, "unlockedGuideIdList": [)" + guides + R"("Second"],
        "inventoryDataList": [)" + lines +
                                  R"({"itemObjectId": "Soup", "_amount": 1}]})"));
    TakeWarnings();
    player.Reinitialize();
    EXPECT_THAT(player.UnlockedGuides(), ElementsAre(&Asset<GuideSO>("First"), &Asset<GuideSO>("Second")));
    // Uniqueness is judged twice. As strings, four ids remain in the order of first appearance,
    // the unknown one included; as assets, "First" and "First |(GuideSO)|" are the same guide, so
    // the list above has two.
    EXPECT_THAT(Saved().GetPlayerData().unlockedGuideIdList,
                ElementsAre("First", "Second", "First |(GuideSO)|", "Gone"));
    // The first Bread line wins with its amount of 1. Adding the lines up would give 12,502,500,
    // and taking the last would give 5,000.
    EXPECT_EQ(player.GetItemAmount(Asset<ItemSO>("Bread")), 1) << "the first line, as the game only ever saw";
    EXPECT_EQ(Saved().GetPlayerData().inventoryDataList->size(), 2u);

    std::string million;
    // Eight characters a million times make a list of about 8 million characters, which must be
    // refused, while the 20,001 ids above were accepted.
    for (int i = 0; i < 1'000'000; ++i) million += R"("First",)";
    EXPECT_FALSE(Load(Saved(), R"({"day": 1, "unlockedGuideIdList": [)" + million + R"("First"]})"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::AllOf(testing::HasSubstr("set aside"), testing::HasSubstr("too large"))));
    // A refused file is kept under its name plus ".damaged", so the player's data is not lost, and
    // the data already in memory stays untouched.
    EXPECT_TRUE(
        std::filesystem::exists(SaveManager::GetSavePath("Save 0", Saved().SaveFileName()).string() + ".damaged"));
    EXPECT_EQ(Saved().GetPlayerData().inventoryDataList->size(), 2u) << "the game as it was";

    LoadScene("- {template: managers/global-progress}", "progress");
    // Two spellings and a repeat of one id must give a single gallery picture. No Reinitialize is
    // needed here, as the gallery is read from the progress data itself.
    ASSERT_TRUE(Load(Progress(), R"({"unlockedGalleryIdList": ["Sunset", "Sunset", "Sunset |(GallerySO)|"]})"));
    EXPECT_THAT(Progress().GetGlobalProgressData().GetUnlockedGallery(), ElementsAre(&Asset<GallerySO>("Sunset")));
}

TEST_F(PlayerDataTest, AnAbsurdDayOrSumMarksTheFileAsDamaged) {
    StartPlaythrough(1);
    // 1e99 is beyond what a float can hold. Each of the three files must be refused with exactly
    // one message, whether error or warning, and the day must stay at the 1 set at the start.
    for (const char* json : {R"({"day": 2000000000})", R"({"day": -1})", R"({"money": 1e99})"}) {
        EXPECT_FALSE(Load(Saved(), json)) << json;
        EXPECT_EQ(TakeErrors().size() + TakeWarnings().size(), 1u) << json;
        EXPECT_EQ(Saved().Day(), 1);
    }
}

TEST_F(PlayerDataTest, SavesAreOrderedByDateThenDayThenPlayTime) {
    const auto record = [](const char* date, int day, float playTime) {
        PlayerData data;
        data.saveDate = date;
        data.day = day;
        data.playTime = playTime;
        return data;
    };
    // Oldest first, each neighbour differing in the field that should decide. The unreadable date
    // ranks lowest in spite of its day 9, and 31 January precedes 1 February, which comparing the
    // date text would reverse. Among equal dates day 2 comes before 3, and then play time 1 before
    // 2.
    const PlayerData ASCENDING[] = {record("nonsense", 9, 9), record("31/01/2020 10:00:00", 5, 9),
                                    record("01/02/2020 10:00:00", 2, 9), record("01/02/2020 10:00:00", 3, 1),
                                    record("01/02/2020 10:00:00", 3, 2)};
    for (const PlayerData& a : ASCENDING) {
        // The elements share one array, so comparing their addresses compares their positions.
        // Every pair is tried both ways, and a record against itself must give false, as a strict
        // ordering for sorting requires.
        for (const PlayerData& b : ASCENDING) EXPECT_EQ(a.IsLatestThan(&b), &a > &b);
    }
    TakeErrors();
    TakeWarnings();
}

TEST_F(PlayerDataTest, GuidesAreAnnouncedOnceEachAndUpgradesOnceAllAreHeld) {
    PlayerDataManager& player = StartPlaythrough();
    auto& unlocks = Asset<GuideEventChannelSO>("UnlockGuideChannel");
    unlocks.RegisterListener(GuideEventChannelSO::Listener([](const auto& guide) { Note(guide->Name()); }));
    unlocks.RegisterListener(GuideEventChannelSO::ListListener([](const GuideList&) { Note("list"); }));
    // First appears twice in the request but is announced once, and the list listener hears a
    // single call after the individual guides.
    player.UnlockGuide({&Asset<GuideSO>("First"), &Asset<GuideSO>("Second"), &Asset<GuideSO>("First")});
    EXPECT_EQ(TakeNotes(), "First Second list");

    Asset<Orvex::BaseEventChannelSO>("BoughtAllUpgradesChannel").RegisterListener(Noting("all"));
    player.AddToInventory(Asset<ItemSO>("Stool"), 1, false);
    EXPECT_EQ(TakeNotes(), "");
    // Kettle has dayToUnlock 9 and this is day 1, yet it still counts: the channel stays silent
    // after Stool alone and speaks when both are held.
    player.AddToInventory(Asset<ItemSO>("Kettle"), 1, false);
    EXPECT_EQ(TakeNotes(), "all");
}

TEST_F(PlayerDataTest, AnItemCoversOneHouseholdCostOnly) {
    PlayerDataManager& player = StartPlaythrough();
    ItemSO& bread = Asset<ItemSO>("Bread");
    ItemSO& soup = Asset<ItemSO>("Soup");
    // Charges are served in order, and a fromMultipleItems charge takes the first listed item that
    // is in stock. With 2 Bread and 2 Soup, the Bread covers the 10, one Soup covers the 20, and 5
    // is left to pay with one Soup over. With 1 and 1, the Bread is too little for the first
    // charge and goes to the second, so 10 + 5 = 15. The last charge ignores items and is paid
    // every time.
    const struct {
        int bread, soup;
        float price;
        int breadLeft, soupLeft;
    } CASES[] = {{0, 0, 35, 0, 0}, {2, 0, 25, 0, 0}, {1, 1, 15, 0, 1}, {2, 2, 5, 0, 1}, {4, 1, 5, 1, 1}};

    for (const auto& test : CASES) {
        // Adding the difference sets the stock whatever the last case left over. The fifth case
        // adds 4 Bread and 0 Soup, because one Soup remains from the fourth.
        player.AddToInventory(bread, test.bread - player.GetItemAmount(bread), false);
        player.AddToInventory(soup, test.soup - player.GetItemAmount(soup), false);
        float price = 0;
        // Prices must be read before the items are removed, since the removal changes the stock
        // they are worked out from.
        for (const auto& charge : Asset<DailyConsumptionSO>("TwoSuppers").GetCharges(player))
            price += charge.GetPrice();
        Asset<DailyConsumptionSO>("TwoSuppers").RemoveAllConsumedItemFromPlayer(player);

        EXPECT_EQ(std::tuple(price, player.GetItemAmount(bread), player.GetItemAmount(soup)),
                  std::tuple(test.price, test.breadLeft, test.soupLeft));
    }
}

TEST_F(PlayerDataTest, ADecoratedPageReplacesTheOneAtItsPlaceAmongItsOwnDiary) {
    const auto page = [](const char* diary) { return std::make_shared<DiaryData>(Asset<DiarySO>(diary)); };
    const auto first = page("Blank"), monday = page("Monday"), redrawn = page("Blank"), third = page("Blank");
    PlayerData data;
    data.unlockedDiaryDataList = {first, monday, page("Blank")};
    // The index counts pages of the same diary. Blank's pages sit at 0 and 2 of the whole list, so
    // index 1 replaces the one at 2 and leaves Monday alone. Index 2 is then past Blank's last
    // page and appends, and a null page changes nothing.
    data.AddOrUpdateDiaryDecoration(redrawn, 1);
    data.AddOrUpdateDiaryDecoration(third, 2);
    data.AddOrUpdateDiaryDecoration(nullptr, 0);
    EXPECT_THAT(data.unlockedDiaryDataList, ElementsAre(first, monday, redrawn, third));
}

TEST_F(PlayerDataTest, GlobalProgressKeepsTheHighestDayItsVariablesAndIdsThatItDoesNotKnow) {
    PlayerDataManager& player = StartPlaythrough();
    LoadScene("- {template: managers/global-progress}", "progress");
    ASSERT_TRUE(Load(Progress(), R"({"unlockedGalleryIdList": ["Gone"],
                                     "variableRuntimeStatus": {"variableValues": {"EndingsSeenVar": 2}}})"));
    // Raising this channel copies the loaded values into the variables. The increase that follows
    // must therefore start from 2 and save 3; without the event it would start from 0.
    Asset<Orvex::BaseEventChannelSO>("GlobalProgressLoadedChannel").RaiseEvent();
    Asset<Orvex::IntVariableSO>("EndingsSeenVar").IncreaseValue();
    // Going back to day 2 must not lower the maximum of 3, and unlocking the gallery a second time
    // must not list Sunset twice.
    for (const int day : {3, 2}) {
        player.SetDay(day);
        Progress().OnSavingMainContainer(Saved());
        Progress().UnlockAllGallery(Asset<Orvex::BaseDatabaseSO>("Things"));
    }

    ASSERT_TRUE(SaveManager::SaveGameData(Progress(), ""));
    EXPECT_EQ(
        SaveManager::ReadFile("", "Progress"),
        R"json({"maxReachedDay":3,"unlockedGalleryIdList":["Gone","Sunset |(GallerySO)|"],"playerDiaryDataList":[],)json"
        R"("lastPlayerDiaryIndex":0,"variableRuntimeStatus":{"variableValues":{"EndingsSeenVar":3}}})");

    Progress().ResetGlobalVariable();
    EXPECT_EQ(Variable("EndingsSeenVar"), 0);
    EXPECT_TRUE(Progress().GetGlobalProgressData().variableRuntimeStatus.variableValues.empty());
}

// As when the file was out of reach at the start, and can be read by the time a shift is saved.
TEST_F(PlayerDataTest, GlobalProgressThatCouldBeReadOnlyLaterKeepsWhatItHeld) {
    if (!Testing::NoFreeDescriptors::isPossible) GTEST_SKIP() << Testing::NoFreeDescriptors::whyNot;
    PlayerDataManager& player = StartPlaythrough();
    LoadScene("- {template: managers/save-system}", "saves");
    SaveManager::WriteFile(R"({"maxReachedDay":9,"unlockedGalleryIdList":["Gone"],"lastPlayerDiaryIndex":4,)"
                           R"("variableRuntimeStatus":{"variableValues":{"EndingsSeenVar":2}}})",
                           SaveManager::GetSavePath("", "Progress"));
    {
        // While this object lives no file can be opened, so the load fails although the file is
        // intact. The enclosing braces end its life before the next read.
        const Testing::NoFreeDescriptors none;
        EXPECT_FALSE(SaveManager::LoadGameData(Progress(), ""));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot be read")));
    // Memory is now blank while the file still holds progress. A plain save from here would
    // replace day 9 with day 3 and drop the gallery id and the variable.
    Progress().ResetSaveData();

    player.SetDay(3);
    Progress().UnlockAllGallery(Asset<Orvex::BaseDatabaseSO>("Things"));
    // The save has to take in what the file holds: the higher day 9 wins over 3, Sunset is
    // appended after "Gone", and the diary index 4 and the variable's 2 are kept.
    Orvex::SaveSystemManager::SaveGlobalGameProgression();
    EXPECT_EQ(
        SaveManager::ReadFile("", "Progress"),
        R"json({"maxReachedDay":9,"unlockedGalleryIdList":["Gone","Sunset |(GallerySO)|"],"playerDiaryDataList":[],)json"
        R"("lastPlayerDiaryIndex":4,"variableRuntimeStatus":{"variableValues":{"EndingsSeenVar":2}}})");
    // The file lists two ids, but "Gone" has no asset and is left out of the gallery.
    EXPECT_EQ(Progress().GetGlobalProgressData().GetUnlockedGallery().size(), 1u);
}

}  // namespace
}  // namespace Kelmor
