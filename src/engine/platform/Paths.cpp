/*
 * Works out the folders of the executable, its shipped content, the game's data and the user's
 * pictures. Absolute paths from the environment come before the fallbacks in the home folder, and
 * a data folder given in the application's options overrides them for both data and pictures. No
 * folder is created here.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

#include "engine/core/Application.h"

namespace Engine::Paths {
namespace {

namespace fs = std::filesystem;

constexpr const char* PICTURES = "Pictures";

// "/a/b/" stays "/a/b/" when normalised and has no file name, so its parent path, "/a/b", is what
// drops the slash.
fs::path Tidy(const fs::path& folder) {
    const fs::path normal = fs::absolute(folder).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

/// XDG counts a relative path as no value.
std::optional<fs::path> FolderVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path HomeFolder() {
    if (const auto home = FolderVariable("HOME")) return *home;
    // Without a usable HOME, the system's user entry decides, and without that the temporary
    // folder.
    const passwd* user = getpwuid(getuid());
    return user ? fs::path(user->pw_dir) : fs::temp_directory_path();
}

/// Looks for a line such as XDG_PICTURES_DIR="$HOME/Bilder" in the desktop's list of user folders.
std::optional<fs::path> DesktopPicturesFolder() {
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=";
    constexpr std::string_view HOME_PREFIX = "$HOME/";
    // If the list cannot be opened, the loop ends at once and the caller falls back.
    std::ifstream list(FolderVariable("XDG_CONFIG_HOME").value_or(HomeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(KEY)) continue;
        std::string value;
        std::istringstream(line.substr(KEY.size())) >> std::quoted(value);
        // The prefix is cut with its slash, since joining an absolute path would replace the home
        // folder.
        if (value.starts_with(HOME_PREFIX)) return HomeFolder() / value.substr(HOME_PREFIX.size());
        if (value.starts_with('/')) return value;
    }
    return std::nullopt;
}

}  // namespace

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ShippedContentFolder(std::string_view name) {
    // An executable in /opt/game/bin finds its content in /opt/game/share/`name`.
    return ExecutableFolder().parent_path() / "share" / name;
}

fs::path DataFolder() {
    if (const fs::path& given = App().Options().dataFolder; !given.empty()) return Tidy(given);
    return Tidy(FolderVariable("XDG_DATA_HOME").value_or(HomeFolder() / ".local/share") / Product::Identifier());
}

fs::path PicturesFolder() {
    if (!App().Options().dataFolder.empty()) return DataFolder() / PICTURES;
    return Tidy(DesktopPicturesFolder().value_or(HomeFolder() / PICTURES));
}

}  // namespace Engine::Paths
