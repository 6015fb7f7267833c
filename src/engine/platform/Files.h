#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The whole file. Only a regular file is read: a folder, a pipe or a device in its place is refused at once, never
/// waited on, and so is a file of more than `limit` bytes. Throws a `std::system_error` that reads
/// "cannot read <file>: <reason>".
std::string ReadFile(const std::filesystem::path& file, std::uintmax_t limit = UINTMAX_MAX);

/// Whether a failure of `ReadFile` lies in what stands at the name (anything but a regular file, or one too large), and
/// not in reading it at this moment (a file that the player may not read, a disk error, no descriptor left), which may
/// pass.
bool IsRefusedFile(const std::system_error& error);

/// Replaces or creates `file`, and any missing folders, so that a crash or a power cut at any moment leaves either the
/// old contents or the new ones, whole. Throws a `std::system_error` that reads "cannot write <file>: <reason>".
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// Renames what stands at `file` (a damaged file, or anything that is not a file) to "<name>.damaged", or
/// "<name>.damaged2" and so on when that is taken, so that it is neither read again nor written over, and stays beside
/// its replacement. Returns the new name. Throws a `std::filesystem::filesystem_error` when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace Engine
