#pragma once

#include <string_view>

/// What the build calls the game.
namespace Engine::Product {

std::string_view Name();
/// The name as it appears in the names of files and folders.
std::string_view Identifier();
/// "major.minor.patch".
std::string_view Version();

}  // namespace Engine::Product
