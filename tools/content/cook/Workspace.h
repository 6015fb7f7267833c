#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace Cook {

/// The three folders of a cook.
struct Folders {
    std::filesystem::path source;
    std::filesystem::path out;
    /// Stamps and intermediate results. It holds no absolute path, so it may be copied along with `out`.
    std::filesystem::path cache;
};

/// The files that a job has written, as relative paths.
struct Products {
    std::set<std::string> outputs;
    std::set<std::string> intermediates;
};

/// Where a running job reads and writes. Each operation turns a relative path into an absolute one; those for writing
/// create the folder and note the file, so that it is removed once no job makes it any more.
class Workspace {
public:
    Workspace(Folders folders, const std::string& jobName);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::filesystem::path Source(const std::filesystem::path& file) const;

    /// A file of the cooked content, to write.
    std::filesystem::path Output(const std::filesystem::path& file);
    /// A file to write for other jobs to read. The game never sees it.
    std::filesystem::path Intermediate(const std::filesystem::path& file);
    /// A file that is deleted when the job ends.
    std::filesystem::path Scratch(const std::filesystem::path& file);

    /// What a job named in `needs` has written.
    std::filesystem::path NeededOutput(const std::filesystem::path& file) const;
    std::filesystem::path NeededIntermediate(const std::filesystem::path& file) const;

    const Products& Written() const { return written; }

private:
    Folders folders;
    std::filesystem::path scratchFolder;
    Products written;
};

/// Where the intermediate `file` is kept.
std::filesystem::path IntermediatePath(const Folders& folders, const std::filesystem::path& file);

}  // namespace Cook
