/*
 * Checks saving, loading, listing and deleting against real files, by raising the request channels
 * that a SaveSystemManager in a small scene listens to. A typical test puts files in place, calls
 * Start to register its listeners and load the scene, then raises requests and runs frames until
 * the work is done. What the channels and callbacks say is gathered in order in one string, while
 * the files are judged by the day number stored in each slot. Writing goes on apart from the
 * frames, so a test awaits the writer before it looks at the disk.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <functional>

#include "Ledger.h"
#include "engine/platform/Files.h"
#include "engine/render/CanvasGroup.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/save_system/SaveLoadEventChannelSO.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "support/GameTest.h"
#include "support/NoFreeDescriptors.h"
#include "support/UnsearchableFolder.h"

namespace Testing {
namespace {

using namespace Orvex;
using namespace testing;

// Books holds the data of one playthrough and goes into numbered slots; Records holds the global
// progress, which has one file outside them. The day in a ledger works as a fingerprint that tells
// which save ended up where.
class SaveSystemManagerTest : public GameTest {
protected:
    SaveSystemManagerTest() {
        AddAssets(R"(
            LedgerSO: {Books: {saveFileName: Books}, Records: {saveFileName: Records}}
            BoolEventChannelSO: {Screen: {}, Indicator: {}, Small: {}}
            BaseEventChannelSO: {SaveFailed: {}})");
    }

    // Passing false for isListed leaves the first listing of the slots to the test, which can then
    // make it happen under bad conditions.
    void Start(int profiles = 0, bool isListed = true) {
        // The listeners come before LoadScene because the global progress is announced before
        // Start returns; registered later, they could miss it.
        Asset<BaseEventChannelSO>("GlobalProgressLoadedChannel").RegisterListener([this] { heard += "global "; });
        Asset<BaseEventChannelSO>("SaveFailed").RegisterListener([this] { heard += "failed "; });
        for (const std::string name : {"Screen", "Indicator", "Small"}) {
            Asset<BoolEventChannelSO>(name).RegisterListener(
                [this, name](bool isOn) { heard += (isOn ? "+" : "-") + name + " "; });
        }
        LoadScene(fmt::format(R"(
            - name: Saves
              SaveSystemManager:
                profileSlotCount: {}
                playerSaveDataContainters: [Books]
                mainPlayerSaveContainer: Books
                globalProgressContainter: Records
                newGameChannelSO: NewGameChannel
                saveChannelSO: SaveChannel
                saveWithIndicatorChannelSO: SaveWithIndicatorChannel
                resetChannelSO: ResetSaveChannel
                deleteChannelSO: DeleteSaveChannel
                loadChannelSO: LoadSaveChannel
                loadingScreenChannel: Screen
                savingIndicatorChannel: Indicator
                savingIndicatorNoBackgroundChannel: Small
                onGlobalProgressLoadedChannel: GlobalProgressLoadedChannel
                saveGlobalProgressChannel: SaveGlobalProgressChannel
                onSaveFailedChannel: SaveFailed)",
                              profiles));
        if (isListed) SaveSystemManager::ReadSaveSlot();
    }

    void Request(std::string_view channel, SaveLoadRequest request = {}) {
        // Cleared before the event is raised, since some requests call back within RaiseEvent. The
        // callback set below replaces whatever the caller put in the request.
        heard.clear();
        request.callback = [this] { heard += "done"; };
        Asset<SaveLoadEventChannelSO>(channel).RaiseEvent(request);
    }

    // Demands that the callback and nothing else was heard, so a failure announced on the way
    // fails the test too.
    void SaveDay(int day) {
        Books().ledger->day = day;
        Request("SaveChannel");
        RunSecondsWriting(1.2f);
        EXPECT_EQ(heard, "done");
    }

    // As a disk that keeps up with the frames: what a frame gives to be written is written before the next.
    void RunSecondsWriting(float seconds) {
        // Awaiting after each frame lets the next frame see how a write ended, which matters when
        // a failed slot leads to a try at another one.
        for (int frame = 0; frame < Engine::RoundToInt(seconds / FRAME); ++frame) {
            RunFrames();
            SaveManager::AwaitWrites();
        }
    }

    // Writes a slot past the manager and returns once the writer is done. Doubled braces come out
    // of the formatting as single ones.
    static void PutOnDisk(int slot, int day, const std::string& date = "2001-01-01", float playTime = 0) {
        SaveManager::WriteFile(fmt::format(R"({{"day":{},"saveDate":"{}","playTime":{}}})", day, date, playTime),
                               FileOf(slot));
        SaveManager::AwaitWrites();
    }

    /// The day in each slot, or 0.
    static std::vector<int> Days() {
        // A 0 would equally come from a save whose day is 0, so the tests use days from 1 up.
        std::vector<int> days;
        for (const SaveSlotData& entry : SaveSystemManager::ReadSaveSlot()) {
            days.push_back(entry.saveData ? dynamic_cast<const Ledger&>(*entry.saveData).day : 0);
        }
        return days;
    }

    static LedgerSO& Books() { return Asset<LedgerSO>("Books"); }
    static SaveSystemManager& Manager() { return Find<SaveSystemManager>("Saves"); }
    static std::filesystem::path FileOf(int slot) {
        return SaveManager::GetSavePath(SaveSystemManager::GetSaveSlot(slot), "Books");
    }

    std::string heard;
};

TEST_F(SaveSystemManagerTest, SavesWalkRoundTenSlotsAndAreThereAfterARestart) {
    Start();
    EXPECT_FALSE(SaveSystemManager::IsSaveSlotExist());
    Request("NewGameChannel");
    // Day 1 goes to slot 0 and day 10 to slot 9; days 11 and 12 wrap round to slots 0 and 1 and
    // replace what was there.
    for (int day = 1; day <= 12; ++day) SaveDay(day);
    EXPECT_THAT(Days(), ElementsAre(11, 12, 3, 4, 5, 6, 7, 8, 9, 10));

    Restart();
    Start();
    // Start does not clear the string, so the "done" of the last save before the restart still
    // stands in front.
    EXPECT_EQ(heard, "doneglobal ");
    EXPECT_THAT(Days(), ElementsAre(11, 12, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Asset<LedgerSO>("Records").ledger->day, 12);
    const SaveSlotData latest = SaveSystemManager::GetAllSaveSlot().at(0).latest;
    EXPECT_EQ(latest.slot, "Save 1");
    EXPECT_EQ(dynamic_cast<const Ledger&>(*latest.saveData).timesLinked, 1);

    // A new game takes the oldest slot, and so saves to the one after it. The clock has also started over.
    Request("NewGameChannel");
    EXPECT_EQ(Manager().CurrentSlot(), "Save 2");
    Books().stoppedClock = "2002-02-02";
    SaveDay(1);
    // Slot 2 held day 3, the oldest save, and became the current slot, yet keeps its data: the
    // save goes one further and replaces day 4 in slot 3.
    EXPECT_THAT(Days(), ElementsAre(11, 12, 3, 1, 5, 6, 7, 8, 9, 10));
}

TEST_F(SaveSystemManagerTest, ALoadedGameSavesToTheNextSlotWithTheHighestPlayTime) {
    PutOnDisk(4, 2, "2001-01-01", 100);
    PutOnDisk(5, 9, "2001-01-01", 500);
    Start();
    RunSeconds(1);
    Request("LoadSaveChannel", {.saveSlot = "Save 4"});
    EXPECT_EQ(heard, "done");
    EXPECT_EQ(Books().ledger->day, 2);

    RunSeconds(2);
    SaveDay(3);
    EXPECT_THAT(Days(), ElementsAre(0, 0, 0, 0, 2, 3, 0, 0, 0, 0));
    // Play time goes on from the highest one found, the 500 in slot 5, not from the 100 of the
    // loaded slot 4. The 2 seconds since loading make 502; the second before the load and the 1.2
    // seconds run after the save request do not count.
    EXPECT_NEAR(Books().ledger->playTime, 502, 0.05);
}

TEST_F(SaveSystemManagerTest, OnlyARivalFromTheSameSecondIsDeleted) {
    PutOnDisk(1, 7, "2010-05-05 12:00:01");
    PutOnDisk(2, 7, "2010-05-05 12:00:00");
    PutOnDisk(3, 2, "2010-05-05 12:00:00");
    Start();
    Request("NewGameChannel");
    Books().stoppedClock = "2010-05-05 12:00:00";
    SaveDay(5);
    // Slots 2 and 3 both carry the second of the new save: the one with day 7 goes, the one with
    // day 2 stays. Slot 1 has day 7 as well but is one second later, so it stays.
    EXPECT_THAT(Days(), ElementsAre(5, 7, 0, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(FileOf(2).parent_path()));
}

TEST_F(SaveSystemManagerTest, ASlotThatCannotBeWrittenGivesWayToTheNextFreeOneAndOnlyWhenNoneIsLeftIsItTold) {
    PutOnDisk(0, 1);
    PutOnDisk(2, 5, "2000-01-01");
    // A plain file in place of the slot's folder makes a write below it fail even for a user whom
    // no file permission stops.
    const auto blockSlot = [](int slot) {
        Engine::WriteFileDurably(FileOf(slot).parent_path(), "a file where the folder belongs");
    };
    blockSlot(1);
    Start();
    Request("LoadSaveChannel", {.saveSlot = "Save 0"});
    // Within this one request the save tries slot 1, fails, passes over slot 2 and lands in slot
    // 3.
    SaveDay(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Save 1")));
    EXPECT_THAT(Days(), ElementsAre(1, 0, 5, 2, 0, 0, 0, 0, 0, 0)) << "not over the older save in Save 2";
    EXPECT_EQ(Manager().CurrentSlot(), "Save 3");

    for (int slot = 4; slot < 10; ++slot) blockSlot(slot);
    Request("LoadSaveChannel", {.saveSlot = "Save 3"});
    Books().ledger->day = 3;
    Request("SaveChannel");
    RunSecondsWriting(0.4f);
    EXPECT_EQ(heard, "") << "the player hears of it as the save ends, once each slot was tried";
    RunSecondsWriting(1.2f);
    EXPECT_EQ(heard, "failed done");
    // Slots 4 to 9 make six failures, and slot 1, still blocked, is the seventh.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(7), Each(HasSubstr("cannot write"))));
    EXPECT_THAT(Days(), ElementsAre(1, 0, 5, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Manager().CurrentSlot(), "Save 3");
}

TEST_F(SaveSystemManagerTest, GlobalProgressThatCannotBeWrittenIsOnlyLoggedSinceTheShiftIsSaved) {
    Start();
    // Made after Start, because a directory found here during loading would be moved aside and no
    // longer be in the way.
    std::filesystem::create_directories(SaveManager::GetSavePath("", "Records") / "in the way");
    Request("NewGameChannel");
    SaveDay(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Records.vessik")));
    EXPECT_THAT(Days(), ElementsAre(2, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(SaveSystemManagerTest, TheGameSaysSoForAWhileWhenASaveFails) {
    // With a file in place of the root folder, neither the playthrough nor the global progress can
    // be written. The game's own manager templates are loaded instead of the small scene, since
    // the notice belongs to them.
    Engine::WriteFileDurably(SaveManager::Path(), "a file where the saves belong");
    LoadScene(
        "[{template: managers/databases}, {template: managers/save-system}, {template: managers/saving-indicator}]");
    const auto& notice = Find<Engine::CanvasGroup>("SavingIndicator/NotSavedNotice");
    Request("NewGameChannel");
    Request("SaveChannel", {.showSaveIndicator = true});
    SaveManager::AwaitWrites();
    RunSeconds(1.5f);
    EXPECT_EQ(notice.Alpha(), 1);
    SaveManager::AwaitWrites();  // The progress of every playthrough, which the save records as well.
    RunFrames();
    // Each failure is logged as soon as it is known, so which comes first depends on how far the writer had got.
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("Playthrough"), HasSubstr("Progress")));
    RunSeconds(6);
    EXPECT_EQ(notice.Alpha(), 0);
}

TEST_F(SaveSystemManagerTest, DamagedAndVanishedFilesLeaveTheOtherSlotsUsable) {
    Engine::WriteFileDurably(SaveManager::GetSavePath("", "Records"), "???");
    Engine::WriteFileDurably(FileOf(0), "???");
    // An empty file passes for an empty slot: no error below names Save 1, unlike Save 0, whose
    // content makes no sense.
    Engine::WriteFileDurably(FileOf(1), "");
    PutOnDisk(2, 4);
    PutOnDisk(3, 5);
    Start();
    EXPECT_EQ(heard, "global ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Records.vessik"), HasSubstr("Save 0")));

    std::filesystem::remove(FileOf(3));
    // The file was there when the slots were listed. The request ends with a warning and without
    // its callback, and must not keep the later load of Save 2 from working.
    Request("LoadSaveChannel", {.saveSlot = "Save 3"});
    EXPECT_EQ(heard, "");
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    EXPECT_THAT(Days(), ElementsAre(0, 0, 4, 0, 0, 0, 0, 0, 0, 0));

    Request("LoadSaveChannel", {.saveSlot = "Save 2"});
    EXPECT_EQ(Books().ledger->day, 4);
}

TEST_F(SaveSystemManagerTest, AnythingButAFileInASavesPlaceIsSetAsideAtOnce) {
    const auto global = SaveManager::GetSavePath("", "Records");
    std::filesystem::create_directories(FileOf(0).parent_path());
    // Opening a fifo for reading normally blocks until somebody opens it for writing, so a reader
    // that did not look at the file type first could hang here.
    ASSERT_EQ(mkfifo(global.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(FileOf(0).c_str(), 0600), 0);
    std::filesystem::create_directories(FileOf(1));
    PutOnDisk(2, 4);
    Start();
    EXPECT_EQ(heard, "global ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Records.vessik"), HasSubstr("Save 0"), HasSubstr("Save 1")));
    EXPECT_THAT(Days(), ElementsAre(0, 0, 4, 0, 0, 0, 0, 0, 0, 0));
    // What was found is renamed with an added suffix, not deleted, which frees its place.
    EXPECT_EQ(std::filesystem::status(global.string() + ".damaged").type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_directory(FileOf(1).string() + ".damaged"));

    // Leading spaces are valid JSON, so it is the size alone that turns this file down.
    SaveManager::WriteFile(std::string(800'000, ' ') + R"({"day":5,"saveDate":"2001-01-01"})", FileOf(3));
    EXPECT_FALSE(SaveManager::LoadGameData(Books(), "Save 3"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Save 3"), HasSubstr("too large"))));
}

TEST_F(SaveSystemManagerTest, ASaveThatCannotBeReadForNowIsPassedOverAndListedOnceItCanBe) {
    // Each way spoils the first listing for as long as its guard object lives; once the function
    // returns, the file can be read again.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"no descriptor free",
         [] {
             const NoFreeDescriptors none;
             SaveSystemManager::ReadSaveSlot();
         }},
        {"its folder cannot be searched", [] {
             const UnsearchableFolder closed(FileOf(0).parent_path());
             SaveSystemManager::ReadSaveSlot();
         }}};
    for (const auto& [why, listUnread] : ways) {
        // This compares pointers, not text, which is enough to tell whether the loop is at that
        // very entry.
        if (why == ways[0].first && !NoFreeDescriptors::isPossible) continue;
        SCOPED_TRACE(why);
        std::filesystem::remove_all(SaveManager::Path());
        Restart();
        PutOnDisk(0, 4);
        const std::string kept = Engine::ReadFile(FileOf(0));
        Start(0, false);
        listUnread();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Save 0"), HasSubstr("cannot be read"))));

        Request("NewGameChannel");
        SaveDay(5);
        SaveDay(6);
        // A slot that could not be read must not be taken for a free one: the two saves go to
        // slots 1 and 2, while slot 0 keeps its bytes and shows its day 4 again.
        EXPECT_EQ(Engine::ReadFile(FileOf(0)), kept);
        EXPECT_THAT(Days(), ElementsAre(4, 5, 6, 0, 0, 0, 0, 0, 0, 0));
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(SaveSystemManagerTest, ADeleteMustNameItsSlot) {
    PutOnDisk(0, 1);
    Start();
    // The request leaves saveSlot empty, which has to end in an error and not in the loss of some
    // default slot.
    Request("DeleteSaveChannel");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(std::filesystem::exists(FileOf(0)));
}

TEST_F(SaveSystemManagerTest, IndicatorsShowUntilTheCallback) {
    Start();
    Request("NewGameChannel");
    Request("SaveChannel", {.showSaveIndicator = true});
    RunSeconds(0.9f);
    EXPECT_EQ(heard, "+Screen +Indicator ");
    RunSeconds(0.3f);
    // The indicators go off in the reverse order of going on, and the callback comes last, when
    // the screen is already clear.
    EXPECT_EQ(heard, "+Screen +Indicator -Indicator -Screen done");

    // With an immediate callback the indicator goes on and off within RaiseEvent, and the real end
    // of the save adds nothing later.
    Request("SaveWithIndicatorChannel", {.showSaveIndicator = true, .immediateInvokeCallback = true});
    EXPECT_EQ(heard, "+Small -Small done");
    RunSeconds(1.2f);
    EXPECT_EQ(heard, "+Small -Small done");

    // Such a callback comes before anything is written.
    Asset<SaveLoadEventChannelSO>("SaveChannel")
        .RaiseEvent({.saveSlot = "Save 7", .immediateInvokeCallback = true, .callback = [] {
                         EXPECT_FALSE(std::filesystem::exists(FileOf(7)));
                     }});
    // No frame runs here, so the write has to be handed to the writer before RaiseEvent returns.
    SaveManager::AwaitWrites();
    EXPECT_TRUE(std::filesystem::exists(FileOf(7)));
}

// Without its prefixes "Save 1Save 2" leaves 12. A name that lacks the exact prefix, or a plain
// number after it, gives 0, which is also the index of the first slot, so a 0 does not prove that
// the name was good.
TEST(SaveSlotNames, TheIndexIsWhatRemainsOnceEveryPrefixIsTakenOut) {
    const std::pair<std::string_view, int> cases[] = {
        {"Save 4", 4}, {"Save Save 7", 7}, {"Save 1Save 2", 12}, {"Save -3", 0}, {"Save x", 0},
        {"Editor", 0}, {"4", 0},           {"save 4", 0},
    };
    for (const auto& [slot, index] : cases) EXPECT_EQ(SaveSystemManager::GetSaveSlotIndex(slot), index) << slot;
}

TEST_F(SaveSystemManagerTest, TheEditorSlotAndTheUnnamedProfileAreNotListedAmongProfiles) {
    PutOnDisk(0, 1);
    Start(2);
    Request("ResetSaveChannel", {.profileSlot = "Profile 1"});
    Request("SaveChannel", {.profileSlot = "Profile 0", .saveSlot = "Save 5"});
    RunSeconds(1);
    EXPECT_TRUE(SaveManager::CheckProfileSaveData("Editor", "Books"));
    EXPECT_FALSE(SaveManager::IsSaveProfileExist("Profile 1/Editor"));
    // Two profiles of ten slots make 20 entries. The day 1 in slot 0 of the unnamed profile is not
    // among them, and neither is a save in Save 5 of Profile 0, although the request named it.
    EXPECT_THAT(Days(), AllOf(SizeIs(20), Each(0)));

    Manager().SavePlayerDataInEditor("Profile 1", "Save 5");
    RunSeconds(1.2f);
    // Index 15 is slot 5 of the second profile: 1 * 10 + 5. Saving there does not leave the editor
    // slot.
    EXPECT_EQ(Days().at(15), 1);
    EXPECT_TRUE(Manager().IsEditorSlot());
}

TEST_F(SaveSystemManagerTest, WithSavingDisabledNothingIsWrittenOrAnnounced) {
    // Chosen before the scene loads, since even the announcement of the global progress depends on
    // it.
    Engine::Assets().ChooseGlobal(Asset<StartGameConfigurationSO>("ExhibitionGame"));
    Start();
    EXPECT_EQ(heard, "");
    // The callback still has to come, as SaveDay demands, so that whoever waits for a save is not
    // stuck. The list of slots is then empty, not ten zeros.
    SaveDay(1);
    SaveSystemManager::SaveGlobalGameProgression();
    EXPECT_THAT(Days(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(SaveManager::Path()));
}

}  // namespace
}  // namespace Testing
