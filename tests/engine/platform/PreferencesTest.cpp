/*
 * Checks that preferences outlast a restart and that unreadable files cost neither the run nor
 * their own contents. The fixture keeps one folder while applications come and go in it; Restart
 * ends the old one, which writes what is pending, and starts another on the same data. The levels
 * of log entries are collected so that tests can demand exactly one warning, or none.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/NoFreeDescriptors.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    Preferences& Restart() {
        StartAgain();
        return Service<Preferences>();
    }

    /// Without reading the preferences yet.
    void StartAgain() {
        // The old application must be gone first: its end writes the values the next one reads,
        // and clearing the log afterwards drops its messages. References to its Preferences are
        // dead from here on.
        application.reset();
        logged.clear();
        application.emplace(ApplicationOptions{.dataFolder = folder / "data"});
        Log::OnEntry().Add([this](const LogEntry& entry) { logged.push_back(entry.level); });
    }

    Testing::TemporaryFolder folder;
    std::vector<LogLevel> logged;
    // Declared last and so destroyed first, while the folder it writes to and the list its
    // listener fills still exist.
    std::optional<Application> application;
};

TEST_F(PreferencesTest, ValuesAndDeletionsOutlastTheRunWithoutAFlush) {
    Preferences& first = Restart();
    first.SetInt("day", -3);
    first.SetReal("whole", 2);
    first.SetReal("tenth", 0.1f);
    // Infinity is not kept, so the key is missing after the restart.
    first.SetReal("silence", -INFINITY);
    first.SetText("SELECT LANGUAGE", "Espa\u00f1ol \"\n");

    Preferences& second = Restart();
    EXPECT_EQ(second.GetInt("day"), -3);
    EXPECT_EQ(second.GetReal("whole"), 2);
    EXPECT_EQ(second.GetReal("tenth"), 0.1f);
    EXPECT_EQ(second.GetText("SELECT LANGUAGE"), "Espa\u00f1ol \"\n");
    // A real stays a real even when its value is whole, so asking for an int gives the default.
    EXPECT_EQ(second.GetInt("whole", 7), 7);
    EXPECT_FALSE(second.HasKey("silence"));
    second.SetInt("day", 4);

    EXPECT_EQ(Restart().GetInt("day"), 4);
    Service<Preferences>().Delete("day");
    EXPECT_FALSE(Restart().HasKey("day"));
    Service<Preferences>().DeleteAll();
    EXPECT_FALSE(Restart().HasKey("tenth"));
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(PreferencesTest, ADamagedFileGivesTheDefaultsAndOneWarningAndStaysBesideTheNewOne) {
    // Some of these are valid JSON with an unfit value: null, an integer beyond 32 bits, or a real
    // beyond the range of float. One such value is enough to set the whole file aside. The long
    // row of brackets would exhaust the stack of a parser that recurses without a limit.
    const std::string damaged[] = {"",
                                   R"({"a": 1, "b)",
                                   "\xff\x01",
                                   "[1]",
                                   R"({"a": 1, "b": null})",
                                   R"({"a": 1, "b": 99999999999})",
                                   R"({"a": 1, "b": 1e300})",
                                   std::string(100'000, '['),
                                   R"({"a": 1, "b": ")" + std::string(2'000'000, 'x') + R"("})"};
    const auto file = folder / "data/preferences.json";
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        folder.Write("data/preferences.json", text);
        Restart().SetInt("a", 6);
        EXPECT_EQ(Service<Preferences>().GetInt("b", 5), 5);
        Service<Preferences>().Flush();
        // With the write finished, the old application has nothing left to put over the damaged
        // text of the next round.
        Service<Preferences>().AwaitWrite();
        EXPECT_THAT(logged, testing::ElementsAre(LogLevel::Warning));
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), text);
        // Frees the name, or the next file would be set aside as ".damaged2".
        std::filesystem::remove(file.string() + ".damaged");
    }
}

TEST_F(PreferencesTest, AnythingButAFileInItsPlaceIsSetAsideAtOnce) {
    const auto file = folder / "data/preferences.json";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(Restart().GetInt("a", 5), 5);
    EXPECT_EQ(std::filesystem::status(file.string() + ".damaged").type(), std::filesystem::file_type::fifo);

    std::filesystem::create_directory(file);
    EXPECT_EQ(Restart().GetInt("a", 5), 5);
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".damaged2"));
    EXPECT_THAT(logged, testing::ElementsAre(LogLevel::Warning));

    // The link leads nowhere, so a check that follows it would find nothing there. The link itself
    // has to be moved.
    std::filesystem::create_symlink(folder / "nothing", file);
    Restart().SetInt("a", 6);
    EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".damaged3"));
    EXPECT_THAT(logged, testing::ElementsAre(LogLevel::Warning));
    EXPECT_EQ(Restart().GetInt("a"), 6);
}

TEST_F(PreferencesTest, AFileThatCannotBeReadForNowIsLeftAsItIsUntilItCanBe) {
    if (!Testing::NoFreeDescriptors::isPossible) GTEST_SKIP() << Testing::NoFreeDescriptors::whyNot;
    const std::string kept = R"({"a": 1, "b": 2})";
    folder.Write("data/preferences.json", kept);
    // The application starts while descriptors are free; the preferences are first read below,
    // when none are left.
    StartAgain();
    {
        const Testing::NoFreeDescriptors none;
        EXPECT_EQ(Service<Preferences>().GetInt("a", 5), 5);
        Service<Preferences>().SetInt("a", 6);
        // Writing now would replace a file whose contents are still unknown and lose "b", so the
        // file must stay as it was.
        Service<Preferences>().Flush();
    }
    EXPECT_THAT(logged, testing::ElementsAre(LogLevel::Warning));
    EXPECT_EQ(ReadFile(folder / "data/preferences.json"), kept);
    EXPECT_FALSE(std::filesystem::exists(folder / "data/preferences.json.damaged"));

    EXPECT_TRUE(Service<Preferences>().HasKey("b")) << "once it can be read again";
    // The late reading fills in what the run has not set: "b" comes from the file, while "a" keeps
    // 6 over the file's 1.
    EXPECT_EQ(Service<Preferences>().GetInt("b"), 2);
    EXPECT_EQ(Service<Preferences>().GetInt("a"), 6) << "under what the run has set";
    Service<Preferences>().Flush();
    EXPECT_EQ(Restart().GetInt("a"), 6);
    EXPECT_EQ(Service<Preferences>().GetInt("b"), 2);
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(PreferencesTest, AFailedFlushIsLoggedAndTriedAgain) {
    folder.Write("data", "a file where the folder should be");
    Restart().SetInt("a", 1);
    Service<Preferences>().Flush();
    Service<Preferences>().AwaitWrite();
    EXPECT_THAT(logged, testing::ElementsAre(LogLevel::Error));

    // With the obstacle gone, the end of the old application inside Restart writes the value that
    // the flush could not.
    std::filesystem::remove(folder / "data");
    EXPECT_EQ(Restart().GetInt("a"), 1);
}

}  // namespace
}  // namespace Engine
