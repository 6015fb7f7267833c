#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Cook {

/// Both throw when they fail.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file under `folder`, relative to it and sorted, but for hidden files and editors' backups.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

}  // namespace Cook
