#include "content/cook/Files.h"

#include <algorithm>
#include <fstream>

namespace Cook {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.') || name.ends_with('~')) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            files.push_back(entry->path().lexically_relative(folder));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Cook
