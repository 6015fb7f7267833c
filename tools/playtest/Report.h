#pragma once

#include <string>

namespace Playtest {

class Player;

/// The state that the same seed and input must reproduce: where everything is, what it says, and the next random draw.
std::string HashGameState();

/// One JSON object on one line.
std::string MakeReport(const Player& player, const std::string& stateHash);

}  // namespace Playtest
