#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

/// Replaces files durably, in the order given, on a thread of its own: waiting for the disk may take long, and a frame
/// is not held up for it. A text given for a file whose last text has not yet been begun takes that one's place. What
/// was given is still written as it ends.
class FileWriter {
public:
    /// Stands for one text given.
    using Ticket = std::uint64_t;

    struct Failure {
        Ticket ticket;
        std::string reason;
    };

    /// A failed write is tried again up to `attempts` times in all before it counts as failed.
    explicit FileWriter(int attempts = 1);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    Ticket Write(std::filesystem::path file, std::string text);
    /// Whether the text, and every text given before it, has been written or has failed.
    bool IsDone(Ticket ticket) const;
    /// Until every text given so far is done.
    void Await() const;
    /// The reason that the text could not be written, once.
    std::optional<std::string> TakeFailure(Ticket ticket);
    /// Each failure that has not been taken, once.
    std::vector<Failure> TakeFailures();

private:
    struct Text {
        std::filesystem::path file;
        std::string text;
        std::vector<Ticket> tickets;  // Its own, and those of the texts that it took the place of.
    };

    void Work(const std::stop_token& stop);

    const int attempts;
    mutable std::mutex mutex;
    mutable std::condition_variable_any changed;
    std::vector<Text> pending;
    std::vector<Ticket> writing;  // Those of the text being written.
    Ticket given = 0, done = 0;
    std::vector<Failure> failures;
    std::jthread thread;  // Last: it ends, having written what was given, before the rest is gone.
};

}  // namespace Engine
