#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "content/cook/art/Bitmap.h"
#include "content/cook/art/Drawing.h"

namespace Cook {

/// A sprite that is not yet on an atlas page.
struct CutSprite {
    std::string name;
    /// Left, bottom, width, height in drawing units, y up from the drawing's origin.
    std::array<double, 4> bounds{};
    /// Left, top, right, bottom.
    std::array<double, 4> border{};
    Placement placement = Placement::Plain;
    Bitmap bitmap;
};

/// All the sprites of one SVG file.
struct CutDrawing {
    /// Kept between cooks in a compressed file, so that an atlas is repacked without drawing everything again.
    static CutDrawing Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    std::string name;
    /// In SVG coordinates.
    std::array<double, 2> origin{};
    std::vector<CutSprite> sprites;
};

}  // namespace Cook
