#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"

namespace Cook {

using Engine::ReadFile;

/// Throws when it fails. It does not wait for the disk: what is cooked can be cooked again.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file under `folder`, relative to it and sorted, but for hidden files and editors' backups.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

}  // namespace Cook
