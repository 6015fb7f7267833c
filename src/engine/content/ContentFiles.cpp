/*
 * Looks a name up among the files in memory and then in the content folders, in their order, and
 * the first that has it wins. RankOf puts that order into numbers, by which List sorts. Locate
 * passes over the files in memory, as they have no path.
 */
#include "engine/content/ContentFiles.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int NOT_FOUND = -1;

const std::vector<fs::path>& Folders() {
    return App().Options().contentFolders;
}

int FolderOf(const fs::path& name) {
    // An absolute name would replace the folder it is joined to, and `..` could climb out of it.
    // Even `a/../b`, which stays inside, is refused.
    if (name.is_absolute() || std::ranges::find(name, "..") != name.end()) return NOT_FOUND;
    const auto folder = std::ranges::find_if(Folders(), [&name](const fs::path& candidate) {
        std::error_code unreadable;
        return fs::is_regular_file(candidate / name, unreadable);
    });
    return folder == Folders().end() ? NOT_FOUND : static_cast<int>(folder - Folders().begin());
}

}  // namespace

bool ContentFiles::Has(std::string_view name) const {
    return RankOf(name) != NOT_FOUND;
}

std::optional<fs::path> ContentFiles::Locate(std::string_view name) const {
    const int folder = FolderOf(name);
    return folder == NOT_FOUND ? std::nullopt : std::optional(Folders()[folder] / name);
}

std::string ContentFiles::Read(std::string_view name) const {
    if (const auto file = inMemory.find(name); file != inMemory.end()) return file->second;
    // When no folder has the name, the empty path cannot be opened, so the check below covers that
    // case as well.
    std::ifstream file(Locate(name).value_or(fs::path()), std::ios::binary);
    if (!file) throw ContentError(SourceLocation(std::string(name)), "cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Node ContentFiles::ReadYaml(std::string_view name) const {
    return ParseYaml(Read(name), std::string(name));
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) const {
    std::set<std::pair<int, std::string>> ranked;
    const auto consider = [&](const std::string& name) {
        // The slash keeps `rigs2/a.yaml` out of `rigs`, and Has drops directories whose names end
        // in the extension.
        if (name.starts_with(std::string(folder) + '/') && name.ends_with(extension) && Has(name)) {
            // A file present in two folders arrives twice with the same rank, and the set keeps
            // one.
            ranked.emplace(RankOf(name), name);
        }
    };
    for (const auto& [name, text] : inMemory) consider(name);
    for (const fs::path& root : Folders()) {
        // With this, a missing folder gives an empty walk instead of an exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            consider(entry.path().lexically_relative(root).generic_string());
        }
    }
    std::vector<std::string> names;
    names.reserve(ranked.size());
    for (const auto& [rank, name] : ranked) names.push_back(name);
    return names;
}

int ContentFiles::RankOf(std::string_view name) const {
    if (inMemory.contains(name)) return 0;
    const int folder = FolderOf(name);
    // Rank 0 belongs to memory, so the first folder has rank 1.
    return folder == NOT_FOUND ? NOT_FOUND : folder + 1;
}

}  // namespace Engine
