#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/Product.h"

/// Where things are on this machine. The folders are absolute, end in no slash, and need not exist yet.
namespace Engine::Paths {

std::filesystem::path ExecutableFolder();
/// Cooked content that comes with the program: share/`name`, beside the executable's folder.
std::filesystem::path ShippedContentFolder(std::string_view name = Product::Identifier());

/// For saves and preferences: the one in the application's options, or else the product's under the XDG data home.
std::filesystem::path DataFolder();
/// The user's pictures folder, or "Pictures" inside a data folder that the application's options give.
std::filesystem::path PicturesFolder();

}  // namespace Engine::Paths
