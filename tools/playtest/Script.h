#pragma once

#include <filesystem>

namespace Playtest {

class Player;

/// Runs a Lua play-test; docs/playtests.md lists what it may call. Throws "file:line: why" when it fails.
void RunScript(const std::filesystem::path& file, Player& player);

}  // namespace Playtest
