#pragma once

#include <span>
#include <vector>

#include "content/cook/art/Bitmap.h"

namespace Cook {

struct TexelSize {
    int width = 0, height = 0;
};

/// Where sprites go on as few and as small pages as will readily hold them.
struct AtlasLayout {
    /// Every GPU that we run on takes textures of this size.
    static constexpr int MAX_PAGE_SIZE = 4096;
    /// Texels kept free on each side of a sprite.
    static constexpr int PADDING = 2;
    static constexpr int MAX_SPRITE_SIZE = MAX_PAGE_SIZE - 2 * PADDING;

    struct Place {
        int page = 0;
        TexelRect texels;
    };

    /// No size may exceed MAX_SPRITE_SIZE.
    static AtlasLayout Pack(std::span<const TexelSize> sprites);

    std::vector<TexelSize> pages;
    /// In the order of the sizes given.
    std::vector<Place> places;
};

}  // namespace Cook
