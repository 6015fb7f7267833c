#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Optional;

// A text that takes the place of one not yet begun stands for both, and the end of the writer still writes it.
TEST(FileWriterTest, WritesTheLastTextOfEachFileInTheOrderGivenAndAtItsEnd) {
    const Testing::TemporaryFolder folder;
    std::vector<FileWriter::Ticket> tickets;
    {
        FileWriter writer;
        for (int turn = 0; turn < 200; ++turn) {
            tickets.push_back(writer.Write(folder / (turn % 2 ? "odd" : "even"), std::to_string(turn)));
        }
        writer.Await();
        for (const FileWriter::Ticket ticket : tickets) EXPECT_TRUE(writer.IsDone(ticket));
        EXPECT_TRUE(writer.TakeFailures().empty());
        writer.Write(folder / "even", "last");
    }
    EXPECT_EQ(ReadFile(folder / "odd"), "199");
    EXPECT_EQ(ReadFile(folder / "even"), "last");
}

// The text that took its place goes last, after the texts given between them: it is done only once that is written.
TEST(FileWriterTest, ATextThatWasTakenThePlaceOfIsDoneOnlyWhenItsFileIsWritten) {
    const Testing::TemporaryFolder folder;
    FileWriter writer;
    writer.Write(folder / "large", std::string(std::size_t{32} << 20, 'x'));  // Keeps it busy while the rest is given.
    const FileWriter::Ticket first = writer.Write(folder / "twice", "first");
    writer.Write(folder / "between", "between");
    writer.Write(folder / "twice", "second");
    while (!writer.IsDone(first)) std::this_thread::yield();
    EXPECT_EQ(ReadFile(folder / "twice"), "second");
}

TEST(FileWriterTest, AFailureIsToldOnceForEachTextThatItLost) {
    const Testing::TemporaryFolder folder;
    folder.Write("taken", "a file where a folder belongs");
    FileWriter writer(3);
    const FileWriter::Ticket good = writer.Write(folder / "good", "kept");
    std::vector<FileWriter::Ticket> lost;
    for (int turn = 0; turn < 20; ++turn) lost.push_back(writer.Write(folder / "taken/save", "lost"));
    writer.Await();

    EXPECT_EQ(writer.TakeFailure(good), std::nullopt);
    for (const FileWriter::Ticket ticket : lost) {
        EXPECT_THAT(writer.TakeFailure(ticket), Optional(HasSubstr("cannot write"))) << ticket;
        EXPECT_EQ(writer.TakeFailure(ticket), std::nullopt) << ticket;
    }
    EXPECT_TRUE(writer.TakeFailures().empty());
    EXPECT_EQ(ReadFile(folder / "good"), "kept");
}

}  // namespace
}  // namespace Engine
