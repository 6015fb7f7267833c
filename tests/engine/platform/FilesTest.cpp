#include <gmock/gmock.h>
#include <sys/resource.h>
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

[[noreturn]] void WriteInTurnsForEver(const std::filesystem::path& file,
                                      std::span<const std::string> versions) noexcept {
    for (size_t turn = 0;; ++turn) WriteFileDurably(file, versions[turn % versions.size()]);
}

TEST(Files, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    const Testing::TemporaryFolder folder;
    const auto file = folder / "new/folders/save";
    const std::array<std::string, 2> versions{std::string(300'000, 'a'), std::string(200'000, '\0')};
    WriteFileDurably(file, versions[0]);

    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteInTurnsForEver(file, versions);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(writer, SIGKILL);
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
    const rlimit cramped{100, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cramped);
    EXPECT_THROW(WriteFileDurably(folder / "save", std::string(1000, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(ReadFile(folder / "save"), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

TEST(Files, FailuresNameTheFile) {
    const Testing::TemporaryFolder folder;
    folder.Write("taken", "");
    EXPECT_THAT([&] { WriteFileDurably(folder / "taken/save", ""); },
                ThrowsMessage<std::system_error>(HasSubstr("taken/save: ")));
    EXPECT_THAT([&] { ReadFile(folder / "absent"); }, ThrowsMessage<std::system_error>(HasSubstr("absent: ")));
}

}  // namespace
}  // namespace Engine
