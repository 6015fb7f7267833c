#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The whole file. Throws a `std::system_error` that reads "cannot read <file>: <reason>".
std::string ReadFile(const std::filesystem::path& file);

/// Replaces or creates `file`, and any missing folders, so that a crash or a power cut at any moment leaves either the
/// old contents or the new ones, whole. Throws a `std::system_error` that reads "cannot write <file>: <reason>".
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine
