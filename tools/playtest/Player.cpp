#include "playtest/Player.h"

#include <fmt/format.h>

namespace Playtest {

void Player::Play(std::string_view bot, const Goal&) {
    throw std::runtime_error(fmt::format("unknown bot '{}'", bot));
}

}  // namespace Playtest
