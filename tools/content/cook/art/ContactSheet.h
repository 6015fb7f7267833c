#pragma once

#include <filesystem>
#include <string_view>

#include "content/cook/art/Bitmap.h"

namespace Cook {

/// The sprites of a cooked atlas whose names contain `filter`, in a grid, each with its name and its size in drawing
/// units. Large ones are shrunk to fit.
Bitmap DrawContactSheet(const std::filesystem::path& atlasFolder, std::string_view filter);

}  // namespace Cook
