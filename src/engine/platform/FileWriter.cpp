/*
 * Passes texts from the callers to one worker thread, which writes them to disk one at a time.
 * Write queues a text and returns its ticket; Work takes the front of the queue, writes it with
 * the lock released, and then notes the outcome. One mutex guards the queue, the tickets and the
 * failures, and one condition wakes both the worker and those in Await.
 */
#include "engine/platform/FileWriter.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Files.h"

namespace Engine {

// With no attempt at all, a text would count as done without having been written.
FileWriter::FileWriter(int attempts)
    : attempts(std::max(attempts, 1)), thread([this](const std::stop_token& stop) { Work(stop); }) {}

FileWriter::Ticket FileWriter::Write(std::filesystem::path file, std::string text) {
    Ticket ticket = 0;
    {
        const std::scoped_lock lock(mutex);
        ticket = ++given;
        Text next{std::move(file), std::move(text), {ticket}};
        // Given a, b and a again as tickets 1, 2 and 3, the queue becomes b with 2, then a with 1
        // and 3. A text already being written has left the queue, so it is not replaced.
        const auto earlier = std::ranges::find(pending, next.file, &Text::file);
        if (earlier != pending.end()) {
            // It goes last, so that the texts are done in the order of their tickets.
            next.tickets.insert(next.tickets.begin(), earlier->tickets.begin(), earlier->tickets.end());
            pending.erase(earlier);
        }
        pending.push_back(std::move(next));
    }
    changed.notify_all();
    return ticket;
}

bool FileWriter::IsDone(Ticket ticket) const {
    const std::scoped_lock lock(mutex);
    // A text that took an earlier one's place is written after texts given between them.
    const auto holds = [ticket](const Text& text) {
        return std::ranges::find(text.tickets, ticket) != text.tickets.end();
    };
    // Comparing with `done` would not do: in that example it is 2 once b is written, while ticket
    // 1 still waits.
    return ticket <= given && std::ranges::none_of(pending, holds) &&
           std::ranges::find(writing, ticket) == writing.end();
}

void FileWriter::Await() const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return done == given; });
}

std::optional<std::string> FileWriter::TakeFailure(Ticket ticket) {
    const std::scoped_lock lock(mutex);
    const auto failure = std::ranges::find(failures, ticket, &Failure::ticket);
    if (failure == failures.end()) return std::nullopt;
    std::string reason = std::move(failure->reason);
    failures.erase(failure);
    return reason;
}

std::vector<FileWriter::Failure> FileWriter::TakeFailures() {
    const std::scoped_lock lock(mutex);
    return std::exchange(failures, {});
}

void FileWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // At the stop, what was given is still written.
    while (changed.wait(lock, stop, [this] { return !pending.empty(); })) {
        Text next = std::move(pending.front());
        pending.erase(pending.begin());
        // During the write the text is no longer pending, so IsDone looks for its tickets here.
        writing = next.tickets;
        lock.unlock();
        std::optional<std::string> failed;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            try {
                WriteFileDurably(next.file, next.text);
                // An error from an earlier attempt no longer counts.
                failed.reset();
                break;
            } catch (const std::exception& error) {
                failed = error.what();
            }
        }
        lock.lock();
        if (failed) {
            for (const Ticket ticket : next.tickets) failures.push_back({ticket, *failed});
        }
        // Its own ticket stands last and is the highest, so `done` only rises.
        done = next.tickets.back();
        writing.clear();
        changed.notify_all();
    }
}

}  // namespace Engine
