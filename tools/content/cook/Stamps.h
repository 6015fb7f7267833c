#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "content/cook/Workspace.h"

namespace Cook {

/// Remembers, in one small file for each job, what it was last cooked from and which files it wrote. Only files noted
/// here are ever deleted. Different jobs may use it from different threads.
class Stamps {
public:
    /// The fingerprint of a job that was interrupted or failed.
    static constexpr std::size_t UNFINISHED = 0;

    explicit Stamps(Folders folders);

    /// Whether the job was cooked from the same inputs, and all that it wrote is still there.
    bool IsCurrent(const std::string& job, std::size_t fingerprint) const;
    /// Deletes what the job wrote last time, and its stamp.
    void Discard(const std::string& job) const;
    void DiscardAllBut(const std::set<std::string>& jobs) const;
    void Record(const std::string& job, std::size_t fingerprint, const Products& products) const;

private:
    std::filesystem::path StampFolder() const;
    std::filesystem::path StampFile(const std::string& job) const;

    Folders folders;
};

}  // namespace Cook
