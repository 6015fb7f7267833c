/*
 * Exercises saving and loading against the real file system: paths, the exact text of a file,
 * damage, unreadable files, a full disk and a process killed halfway. Save and Load work on the
 * Books container in one slot, and the tests change its record or its file between the two. The
 * rules checked throughout are that a failed load leaves the record in memory alone and a failed
 * save leaves the file alone. Log messages are taken and compared too, since each failure has to
 * be reported just once.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Ledger.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "orvex/save_system/CompoundContainerSO.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/save_system/StringEncryptor.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "support/GameTest.h"
#include "support/NoFreeDescriptors.h"

namespace Testing {
namespace {

using namespace Orvex;
using namespace testing;
namespace fs = std::filesystem;

/// While it lasts, no file can grow past a few bytes.
class FullDisk {
public:
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops. The hard one stays, or the destructor could not raise the
        // limit again.
        const rlimit tiny{16, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so that no write can meet the small limit with
        // the signal in force.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit limit{};
};

/// Counts what a save file has made of it, which should be nothing.
struct SaveTripwire : Engine::Component {
    SaveTripwire() { ++made; }
    static inline int made = 0;
};

// Registered like any other type, so a file that names it is not turned down merely because the
// name is unknown.
ENGINE_REGISTER(SaveTripwire);

class SaveManagerTest : public GameTest {
protected:
    SaveManagerTest() {
        AddAssets(R"(
            LedgerSO: {Books: {saveFileName: Books}, Other: {}}
            CompoundContainerSO: {Both: {saveFileName: Both, saveContainers: [Books, Other]}}
            StartGameConfigurationSO:
              Ordinary: {}
              Demo: {startGameMode: Demo}
              Wiping: {isExpoBuild: true, deleteSaveOnQuit: true})");
    }

    static LedgerSO& Books() { return Asset<LedgerSO>("Books"); }
    static fs::path File() { return SaveManager::GetSavePath("Save 0", "Books"); }
    static bool Save() { return SaveManager::SaveGameData(Books(), "Save 0"); }
    static bool Load() { return SaveManager::LoadGameData(Books(), "Save 0"); }
    static void ChooseBuild(std::string_view name) {
        Engine::Assets().ChooseGlobal(Asset<StartGameConfigurationSO>(name));
    }
};

TEST_F(SaveManagerTest, EachKindOfBuildHasItsOwnFolder) {
    const std::string data = DataFolder().string();
    ChooseBuild("Ordinary");
    EXPECT_EQ(SaveManager::GetSavePath("Profile 1/Save 3", "A"), data + " (Full)/Saves/Profile 1/Save 3/A.vessik");
    EXPECT_EQ(SaveManager::GetSavePath("", "A"), data + " (Full)/Saves/A.vessik");
    ChooseBuild("Wiping");
    EXPECT_EQ(SaveManager::Path(), data + "/Expo");
    ChooseBuild("Demo");
    EXPECT_EQ(SaveManager::Path(), data + " (Demo)");
    // The mode outranks the kind of build, which is still Demo here.
    SaveManager::IsExpoMode() = true;
    EXPECT_EQ(SaveManager::Path(), data + "/Expo");
}

TEST_F(SaveManagerTest, NoNameLeadsOutOfTheSavesFolder) {
    // One slash between two plain names is fine, as in "Profile 1/Save 3"; two slashes, a
    // backslash, an empty part or a dot name are not.
    for (const char* key : {"..", ".", "/etc", "a/..", "../a", "a/", "a/b/c", "a\\b"}) {
        EXPECT_THROW(SaveManager::DeleteProfile(key), std::invalid_argument) << key;
    }
    EXPECT_THROW(SaveManager::GetSavePath("Save 0", "a/b"), std::invalid_argument);
}

TEST_F(SaveManagerTest, ARecordIsCompactJsonAndComesBackAsItWas) {
    Ledger& ledger = *Books().ledger;
    ledger.playTime = 0.1f;
    ledger.lines = {std::make_shared<LedgerLine>(), std::make_shared<LedgerFine>(), nullptr};
    ledger.values = {{"real", 1.0f}, {"text", "1"}, {"whole", 1}};
    ledger.asset = &Books();
    ASSERT_TRUE(Save());

    const std::string json = SaveManager::ReadFile("Save 0", "Books");
    // The float is written as 0.1, not with the digits of its double. A tag appears only where the
    // element's type differs from the list's, 1.0 and 1 stay apart as real and whole, and the
    // asset reference is not written.
    EXPECT_EQ(json, R"({"day":1,"playTime":0.1,"saveDate":"2001-01-01","lines":[{"amount":0},)"
                    R"({"$type":"Testing.LedgerFine, Brennock","amount":0},null],)"
                    R"("values":{"real":1.0,"text":"1","whole":1}})");

    Books().ResetSaveData();
    // The record goes through a copied file, a load and another save, and has to give the same
    // text at the end.
    SaveManager::DuplicateSaveGameData("Books", "Save 0", "Save 1");
    Books().LoadData("Save 1");
    Books().SaveData("Save 2");
    EXPECT_EQ(SaveManager::ReadFile("Save 2", "Books"), json);
}

TEST_F(SaveManagerTest, AFileOfAnotherVersionLoadsWithDefaults) {
    SaveManager::WriteFile(R"({"playTime":5,"unheardOf":[1],"asset":"Books"})", File());
    Books().ledger->day = 9;
    ASSERT_TRUE(Load());
    // Not the 9 set above: a load fills a new record, so a field absent from the file has its
    // default.
    EXPECT_EQ(Books().ledger->day, 1);
    EXPECT_EQ(Books().ledger->playTime, 5);
    EXPECT_FALSE(Books().ledger->asset);
}

// If this fails, so does every save that players already have.
TEST_F(SaveManagerTest, TheScramblingNeverChanges) {
    const std::string text = "Ten shifts in Booth 3 of the Brennock Bridge";
    EXPECT_EQ(StringEncryptor::Encrypt(text), "NgNbQ0AJXV5ER0QND0RzWA5MXhIBQVsFRBUKURl3Q1IMCFoAWEF2SllQAwE=");
    // Blanks and line breaks within the text are skipped when decrypting.
    EXPECT_EQ(StringEncryptor::Decrypt(" " + StringEncryptor::Encrypt(text).insert(5, "\r\n")), text);
}

TEST_F(SaveManagerTest, ADamagedFileIsLoggedOnceAndSetAside) {
    ASSERT_TRUE(Save());
    const std::string good = Engine::ReadFile(File());
    // Base64 comes in groups of four, so the cut at 41 breaks the encoding itself, while the one
    // at 40 leaves whole groups with an incomplete record.
    std::vector<std::string> files{"not base64!", good.substr(0, 41), good.substr(0, 40), "AAAAzzzz1234"};
    // These decrypt properly and fail later: wrong types, a number too large for the field, an
    // unknown type or one that does not belong in the list, and nesting deep enough to exhaust the
    // stack of a careless parser.
    for (const std::string& json : std::vector<std::string>{
             "null", "[]", R"({"day":"soon"})", R"({"day":1e30})", R"({"lines":null})", R"({"lines":{}})",
             R"({"saveDate":"never"})", R"({"lines":[{"$type":"Testing.Nothing, X"}]})",
             R"({"lines":[{"$type":"Engine.Camera, X"}]})", R"({"a":)" + std::string(100000, '[')}) {
        files.push_back(StringEncryptor::Encrypt(json));
    }

    Books().ledger->day = 7;
    for (const std::string& bytes : files) {
        Engine::WriteFileDurably(File(), bytes);
        EXPECT_FALSE(Load()) << bytes;
        // The first attempt has moved the file away, so the second finds none and logs nothing.
        EXPECT_FALSE(Load());
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Save 0/Books.vessik"), HasSubstr("damaged"))));
    }
    EXPECT_EQ(Books().ledger->day, 7);
    // Every damaged file is still there under a name of its own, and none has replaced another.
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), {}), std::ssize(files));
}

TEST_F(SaveManagerTest, AFileThatCannotBeReadForNowIsNeitherSetAsideNorWrittenOverUntilItCanBe) {
    if (!NoFreeDescriptors::isPossible) GTEST_SKIP() << NoFreeDescriptors::whyNot;
    ASSERT_TRUE(Save());
    const std::string kept = Engine::ReadFile(File());
    Books().ledger->day = 7;
    bool isLoaded = true;
    bool isSaved = true;
    {
        const NoFreeDescriptors none;
        // With no descriptor to be had the file cannot be opened, which says nothing about its
        // content. The save that follows must not overwrite what nobody could read.
        isLoaded = Load();
        isSaved = Save();
    }
    EXPECT_FALSE(isLoaded);
    EXPECT_FALSE(isSaved);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Save 0/Books.vessik"), HasSubstr("cannot be read")),
                                          AllOf(HasSubstr("not saved"), HasSubstr("is kept"))));
    EXPECT_EQ(Engine::ReadFile(File()), kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), {}), 1);

    ASSERT_TRUE(Load()) << "once it can be read again";
    EXPECT_EQ(Books().ledger->day, 1);
    const auto leaveUnread = [] {
        const NoFreeDescriptors none;
        EXPECT_FALSE(Load());
    };
    leaveUnread();
    Books().ledger->day = 8;
    // The slot is still marked as unread, so saving tries the file again first and goes ahead once
    // that works.
    EXPECT_TRUE(Save()) << "it is read once more, and it can be now";
    leaveUnread();
    // With the file gone there is nothing left to protect, and the mark must not block the slot
    // for good.
    fs::remove(File());
    Books().ledger->day = 9;
    EXPECT_TRUE(Save()) << "or it is gone";
    // One for each load without descriptors; the two saves logged nothing.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    ASSERT_TRUE(Load());
    EXPECT_EQ(Books().ledger->day, 9);
}

// Nor is a save under a name too long for the system one that cannot be read for now: there is none, and never will be.
TEST_F(SaveManagerTest, ANameTooLongHoldsNoSaveAndKeepsNone) {
    ASSERT_TRUE(Save());  // Else the folder above it is not there either.
    // Longer than the 255 bytes that common file systems allow for one name.
    const std::string slot(300, 's');
    EXPECT_FALSE(SaveManager::CheckProfileSaveData(slot, Books().SaveFileName()));
    EXPECT_FALSE(SaveManager::LoadGameData(Books(), slot));
    EXPECT_FALSE(SaveManager::IsLeftUnread(slot, Books().SaveFileName()));
    EXPECT_FALSE(SaveManager::SaveGameData(Books(), slot));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("not saved"), Not(HasSubstr("is kept")))));
}

// As many names as the largest file that loads can hold, which every later save of the playthrough carries: neither
// writing nor reading them may cost the square of their number.
TEST_F(SaveManagerTest, TheLargestSaveThatLoadsTakesAMoment) {
    // At 60,000 names, work that grows with the square would come to 3.6 billion steps and overrun
    // the three seconds.
    for (int i = 0; i < 60'000; ++i) Books().ledger->values[fmt::format("n{}", i)] = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Save());
    Books().ResetSaveData();
    ASSERT_TRUE(Load());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(Books().ledger->values.size(), 60'000u);
}

TEST_F(SaveManagerTest, ASaveThatCannotBeWrittenLeavesTheOldOneWhole) {
    ASSERT_TRUE(Save());
    Books().ledger->day = 2;
    bool isSaved = true;
    {
        const FullDisk full;
        isSaved = Save();
    }
    EXPECT_FALSE(isSaved);
    // The write is tried five times before the save is given up.
    EXPECT_THAT(TakeInfos(), AllOf(SizeIs(5), Each(StartsWith("Failed Write Files : "))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));

    // JSON has no form for NaN, so the save fails on the record itself, and the error names the
    // field.
    Books().ledger->playTime = NAN;
    EXPECT_FALSE(Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("playTime")));

    ASSERT_TRUE(Load());
    EXPECT_EQ(Books().ledger->day, 1);
    // No half-written file is left beside the save.
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), {}), 1);
}

TEST_F(SaveManagerTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewSave) {
    const auto saveDay = [](int day) {
        Books().ledger->day = day;
        // The letter follows from the day, 'b' for day 1 and 'c' for day 2, so a file mixed from
        // two saves would give itself away.
        Books().ledger->values["pages"] = std::string(20000, static_cast<char>('a' + day % 26));
        return Save();
    };
    ASSERT_TRUE(saveDay(1));

    for (int round = 0; round < 30; ++round) {
        // The record was last loaded from disk, so this is the day the file holds now.
        const int before = Books().ledger->day;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // Stopping here tells the parent that one save is complete. After being continued, the
            // child saves one day after another until it is killed.
            if (saveDay(before + 1)) raise(SIGSTOP);
            for (int day = before + 2; saveDay(day); ++day) {
            }
            // Reached only when a save fails. It leaves without running the exit handlers and test
            // teardown inherited from the parent.
            _exit(1);
        }
        // It stops itself after one whole save, so that it is well under way however slow the machine.
        waitpid(saver, nullptr, WUNTRACED);
        kill(saver, SIGCONT);
        // Up to 30 milliseconds, so that the kill falls at a different point of a save from round
        // to round.
        usleep(Engine::Random().Range(0, 30000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        ASSERT_TRUE(Load());
        const int day = Books().ledger->day;
        // At least the save made before the stop must have survived.
        EXPECT_GT(day, before);
        EXPECT_TRUE(Books().ledger->values["pages"] == std::string(20000, static_cast<char>('a' + day % 26)));
    }
}

TEST_F(SaveManagerTest, ACompoundContainerLoadsAllOfItsRecordsOrNone) {
    auto& both = Asset<CompoundContainerSO>("Both");
    Books().ledger->day = 3;
    Asset<LedgerSO>("Other").ledger->day = 4;
    ASSERT_TRUE(SaveManager::SaveGameData(both, "Save 0"));
    both.ResetSaveData();
    ASSERT_TRUE(SaveManager::LoadGameData(both, "Save 0"));
    EXPECT_EQ(both.GetSaveData<Ledger>()->day, 3);
    EXPECT_EQ(Asset<LedgerSO>("Other").ledger->day, 4);
    EXPECT_EQ(both.GetSaveContainer<LedgerSO>(), &Books());
    // Without a type there is no single record to give, so the answer is null.
    EXPECT_FALSE(both.GetSaveData());

    // Only a plain record may be named, and only by its tag.
    for (const std::string second : {"", ",null", ",{}", R"(,{"$type":"LedgerFine"})", R"(,{"Ledger":{}})",
                                     R"(,"Ledger")", R"(,{"$type":"SaveTripwire"})", R"(,{"$type":"LedgerSO"})"}) {
        // The first record is good and has day 8. Books staying at 3 shows that nothing is handed
        // out until the whole list has been checked, including that there are as many records as
        // containers.
        SaveManager::WriteFile(R"({"saveDatas":[{"$type":"Ledger","day":8})" + second + "]}",
                               SaveManager::GetSavePath("Save 0", "Both"));
        EXPECT_FALSE(SaveManager::LoadGameData(both, "Save 0")) << second;
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_EQ(Books().ledger->day, 3);
    }
    // The constructor never ran, so the type was refused before anything was built from it.
    EXPECT_EQ(SaveTripwire::made, 0);
}

}  // namespace
}  // namespace Testing
