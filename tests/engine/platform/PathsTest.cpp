/*
 * Checks where the data and pictures folders lie, both for a folder given at the start and for one
 * found through the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/platform/Paths.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

// Sets an environment variable for as long as the object lives and then restores what was there,
// telling an unset variable from an empty one.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // The value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* found = std::getenv(name)) former = found;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { former ? setenv(name, former->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> former;
};

TEST(Paths, AGivenDataFolderLosesItsSlashAndHoldsThePictures) {
    const Application application({.dataFolder = "/games/toll/"});
    EXPECT_EQ(Paths::DataFolder().string(), "/games/toll");
    EXPECT_EQ(Paths::PicturesFolder().string(), "/games/toll/Pictures");
}

TEST(Paths, TheUsersFoldersFollowXdg) {
    const Testing::TemporaryFolder home;
    // A relative XDG_DATA_HOME is ignored and an empty XDG_CONFIG_HOME counts as unset, so both
    // fall back to places under HOME.
    const ScopedVariable variables[] = {{"HOME", home.Path()}, {"XDG_DATA_HOME", "relative"}, {"XDG_CONFIG_HOME", ""}};
    const Application application;
    EXPECT_EQ(Paths::DataFolder(), home / ".local/share/brennock");
    EXPECT_EQ(Paths::PicturesFolder(), home / "Pictures");

    // The application keeps running, so the folders must be worked out afresh from the changed
    // environment. This object is destroyed before the array above, which puts the values back in
    // the right order.
    const ScopedVariable dataHome("XDG_DATA_HOME", "/data/");
    home.Write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    EXPECT_EQ(Paths::DataFolder().string(), "/data/brennock");
    EXPECT_EQ(Paths::PicturesFolder(), home / "Meine Bilder");
}

}  // namespace
}  // namespace Engine
