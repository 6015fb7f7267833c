/*
 * Sets up the game that fuzz targets share, and the helpers that write their input and stop the
 * run.
 */
#include "FuzzedGame.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace Fuzzing {

// The data folder's path is built from the temporary folder, so that member must stay declared
// before the application.
FuzzedGame::FuzzedGame()
    : application(Engine::ApplicationOptions{.contentFolders = {Engine::Paths::ShippedContentFolder()},
                                             .dataFolder = temporary / "data",
                                             .seed = 1,
                                             .headless = true}) {
    Engine::Log::OnEntry().Add([](const Engine::LogEntry&) {});
}

void WriteQuickly(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Truncating keeps the tail of a longer earlier input out of this one.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}

}  // namespace Fuzzing
