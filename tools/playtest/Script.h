#pragma once

#include <filesystem>

namespace Playtest {

class Player;
struct Goal;

/// Runs a Lua play-test; docs/playtests.md lists what it may call. A `play` that names no goal has `runGoal`, the
/// one that the command line gave. Throws "file:line: why" when it fails.
void RunScript(const std::filesystem::path& file, Player& player, const Goal& runGoal);

}  // namespace Playtest
