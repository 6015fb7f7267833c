#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A new, empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& file) const { return path / file; }

    /// Creates any missing folders too.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path path;
};

}  // namespace Testing
