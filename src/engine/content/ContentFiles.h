#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/Application.h"

namespace Engine {

/// The application's content folders seen as one. Names are relative, such as "scenes/title.yaml", and one that would
/// leave the folders names nothing.
class ContentFiles {
public:
    bool Has(std::string_view name) const;
    /// Where the file is on disk, for a library that opens it by itself.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    /// Both throw a `ContentError` when the file cannot be read.
    std::string Read(std::string_view name) const;
    Node ReadYaml(std::string_view name) const;

    /// The files under `folder`, at any depth, that end in `extension`: by rank, and then by name.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    /// Which source supplies the file. A lower rank overrides a higher one.
    int RankOf(std::string_view name) const;

    /// Puts a file that exists only in memory before all folders.
    void Add(std::string name, std::string text) { inMemory[std::move(name)] = std::move(text); }

private:
    std::map<std::string, std::string, std::less<>> inMemory;
};

inline ContentFiles& Files() {
    return Service<ContentFiles>();
}

}  // namespace Engine
