#include "content/cook/Workspace.h"

#include <fmt/format.h>

namespace Cook {

namespace fs = std::filesystem;

namespace {

fs::path WithFolderCreated(fs::path file) {
    fs::create_directories(file.parent_path());
    return file;
}

}  // namespace

Workspace::Workspace(Folders folders, const std::string& jobName)
    : folders(std::move(folders)),
      scratchFolder(this->folders.cache / "scratch" / fmt::format("{:x}", std::hash<std::string>{}(jobName))) {}

Workspace::~Workspace() {
    std::error_code ignored;
    fs::remove_all(scratchFolder, ignored);
}

fs::path Workspace::Source(const fs::path& file) const {
    return folders.source / file;
}

fs::path Workspace::Output(const fs::path& file) {
    written.outputs.insert(file.generic_string());
    return WithFolderCreated(folders.out / file);
}

fs::path Workspace::Intermediate(const fs::path& file) {
    written.intermediates.insert(file.generic_string());
    return WithFolderCreated(IntermediatePath(folders, file));
}

fs::path Workspace::Scratch(const fs::path& file) {
    return WithFolderCreated(scratchFolder / file);
}

fs::path Workspace::NeededOutput(const fs::path& file) const {
    return folders.out / file;
}

fs::path Workspace::NeededIntermediate(const fs::path& file) const {
    return IntermediatePath(folders, file);
}

fs::path IntermediatePath(const Folders& folders, const fs::path& file) {
    return folders.cache / "intermediates" / file;
}

}  // namespace Cook
