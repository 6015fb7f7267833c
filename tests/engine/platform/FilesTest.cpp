/*
 * Tests reading, durable writing and setting aside of files against a real file system, with each
 * test in its own temporary folder. The failures are real ones: a writer process is killed, the
 * file size limit is lowered, and pipes, folders and broken links stand where files are expected.
 * The checks then look at what is left on disk and at the message of the exception.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>
#include <thread>

#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Runs in the forked child until it is killed. Being noexcept, it ends the child on a failed write
// instead of letting the exception unwind into the copied test runner.
[[noreturn]] void WriteInTurnsForEver(const std::filesystem::path& file,
                                      std::span<const std::string> versions) noexcept {
    for (size_t turn = 0;; ++turn) WriteFileDurably(file, versions[turn % versions.size()]);
}

TEST(Files, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    const Testing::TemporaryFolder folder;
    const auto file = folder / "new/folders/save";
    // The versions differ in length and in every byte, so a cut or mixed file equals neither of
    // them.
    const std::array<std::string, 2> versions{std::string(300'000, 'a'), std::string(200'000, '\0')};
    // Makes sure there is an old file, since the first kill may come before the child has finished
    // any write.
    WriteFileDurably(file, versions[0]);

    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteInTurnsForEver(file, versions);
        // The wait grows from 500 to 7530 microseconds over the rounds, so the kill falls at
        // different points of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(writer, SIGKILL);
        // The file is read only after the child is gone, and no zombie stays behind.
        waitpid(writer, nullptr, 0);

        const std::string found = ReadFile(file);
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes in round " << round;
    }
}

TEST(Files, RunningOutOfRoomKeepsTheOldFileAndLeavesNoLitter) {
    const Testing::TemporaryFolder folder;
    folder.Write("save", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes. Keeping the hard limit lets the process raise the
    // soft one again afterwards.
    const rlimit cramped{100, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which would end the process by default; ignored, it lets
    // the write fail with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cramped);
    EXPECT_THROW(WriteFileDurably(folder / "save", std::string(1000, 'x')), std::system_error);
    EXPECT_THROW(WriteFileDurably(folder / "Save 2/slot/save", std::string(1000, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(ReadFile(folder / "save"), "old");
    // Only "save" may remain: no temporary file, and none of the folders that the second write
    // needed.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

TEST(Files, OnlyARegularFileWithinTheLimitIsReadAndNothingIsWaitedOn) {
    const Testing::TemporaryFolder folder;
    // Nobody writes to this pipe, so a plain opening for reading would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    std::filesystem::create_symlink(folder / "nothing", folder / "dangling");
    folder.Write("large", std::string(1001, 'x'));
    for (const char* name : {"pipe", "folder", "dangling"}) {
        EXPECT_THAT([&] { ReadFile(folder / name); },
                    ThrowsMessage<std::system_error>(HasSubstr("not a regular file")));
    }
    EXPECT_THAT([&] { ReadFile(folder / "large", 1000); }, ThrowsMessage<std::system_error>(HasSubstr("too large")));
    EXPECT_EQ(ReadFile(folder / "large", 1001).size(), 1001u);

    // Nor is a pipe that stands where a file is about to be written.
    ASSERT_EQ(mkfifo((folder / fmt::format(".file.{}.tmp", getpid())).c_str(), 0600), 0);
    // Opening a pipe to write waits for a reader, and none ever comes here.
    WriteFileDurably(folder / "file", "new");
    EXPECT_EQ(ReadFile(folder / "file"), "new");
}

// Opening a device may act on it, so it must be refused unopened, even through a link.
TEST(Files, WhatIsNotARegularFileIsNotEvenOpened) {
    const Testing::TemporaryFolder folder;
    const auto pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(pipe, folder / "link");
    // Without blocking, a read from an empty queue returns -1 at once, which below means that no
    // opening was seen. The watch has to be in place before ReadFile runs.
    const int opens = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(opens, 0);
    ASSERT_GE(inotify_add_watch(opens, pipe.c_str(), IN_OPEN), 0);
    EXPECT_THROW(ReadFile(folder / "link"), std::system_error);
    std::array<char, 4096> events;
    EXPECT_EQ(read(opens, events.data(), events.size()), -1) << "it was opened";
    close(opens);
}

TEST(Files, WhatIsSetAsideStaysBesideItsReplacementUnderAFreeName) {
    const Testing::TemporaryFolder folder;
    // The plain name is already taken, so numbering goes on with 2 and then 3, and the older file
    // is never replaced.
    folder.Write("save.damaged", "first");
    for (const char* bytes : {"second", "third"}) {
        folder.Write("save", bytes);
        SetAside(folder / "save");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "save"));
    EXPECT_EQ(ReadFile(folder / "save.damaged"), "first");
    EXPECT_EQ(ReadFile(folder / "save.damaged2"), "second");
    EXPECT_EQ(ReadFile(folder / "save.damaged3"), "third");
    EXPECT_THROW(SetAside(folder / "save"), std::filesystem::filesystem_error);
}

TEST(Files, FailuresNameTheFile) {
    const Testing::TemporaryFolder folder;
    folder.Write("taken", "");
    // "taken" is a file and cannot serve as a folder, so the write must fail.
    EXPECT_THAT([&] { WriteFileDurably(folder / "taken/save", ""); },
                ThrowsMessage<std::system_error>(HasSubstr("taken/save: ")));
    EXPECT_THAT([&] { ReadFile(folder / "absent"); }, ThrowsMessage<std::system_error>(HasSubstr("absent: ")));
}

}  // namespace
}  // namespace Engine
