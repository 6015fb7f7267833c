#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Cook {

class Workspace;

/// A piece of cooking that is redone as a whole whenever its inputs, or the jobs that it needs, have changed.
struct Job {
    /// Unique, and shaped like a relative path. By convention the main output, so that two sources of it clash.
    std::string name;
    /// Every file read, relative to the source folder (absolute for a system file). The first is blamed for an
    /// exception that names no place of its own.
    std::vector<std::filesystem::path> inputs;
    /// The names of the jobs whose results this one reads.
    std::vector<std::string> needs;
    /// Runs on any thread, alongside other jobs. Fails by throwing, an Engine::ContentError for preference.
    std::function<void(Workspace&)> run;
};

/// Knows how one kind of source is cooked. Files that no step claims are copied as they are.
class Step {
public:
    virtual ~Step() = default;

    /// Raise it when the same sources would now cook differently, so that old results are thrown away.
    virtual int Revision() const = 0;
    /// `file` is relative to the source folder.
    virtual bool Claims(const std::filesystem::path& file) const = 0;
    /// The jobs for the claimed files, which come sorted. It runs on every build, so it must be quick.
    virtual std::vector<Job> Plan(const std::filesystem::path& sourceFolder,
                                  std::span<const std::filesystem::path> files) const = 0;
};

Job CopyJob(const std::filesystem::path& input, const std::filesystem::path& output);

/// Whether the relative path `file` lies somewhere under the top-level `folder`.
bool IsUnder(const std::filesystem::path& file, const std::string& folder);

}  // namespace Cook
