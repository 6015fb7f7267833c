/*
 * Packs sprites by tracking how far down each texel column of a page is filled and putting each
 * sprite where its top lies highest. Pack takes the sprites by falling height, gives all pages one
 * column count and offers each sprite to the pages in turn. Padding is added while a place is
 * sought and taken off the result.
 */
#include "content/cook/art/AtlasLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace Cook {

namespace {

/// A page that fills from the top. It knows, for each column of texels, how far down it is taken.
class Skyline {
public:
    explicit Skyline(int width) : depths(width) {}

    /// Takes the topmost free place for `size`, if there is one.
    std::optional<TexelRect> Take(TexelSize size) {
        // A y of MAX_PAGE_SIZE means that no place was found: any height above 0 then fails the
        // limit check below.
        TexelRect best{0, AtlasLayout::MAX_PAGE_SIZE, size.width, size.height};
        for (int x = 0; x + size.width <= std::ssize(depths); ++x) {
            // A start as deep as the best so far can't win, because y is the greatest depth under
            // the whole width.
            const bool startsLedge = x == 0 || depths[x] != depths[x - 1];
            if (!startsLedge || depths[x] >= best.y) continue;
            const int y = *std::max_element(depths.begin() + x, depths.begin() + x + size.width);
            if (y < best.y) best = {x, y, size.width, size.height};
        }
        if (best.y + size.height > AtlasLayout::MAX_PAGE_SIZE) return std::nullopt;
        std::fill_n(depths.begin() + best.x, size.width, best.y + size.height);
        used = {std::max(used.width, best.x + size.width), std::max(used.height, best.y + size.height)};
        return best;
    }

    TexelSize Used() const { return used; }

private:
    std::vector<int> depths;
    TexelSize used;
};

TexelSize Padded(TexelSize size) {
    return {size.width + 2 * AtlasLayout::PADDING, size.height + 2 * AtlasLayout::PADDING};
}

/// Aims for a square page, allowing for the gaps that packing leaves.
int ChoosePageWidth(std::span<const TexelSize> sprites) {
    constexpr double SLACK = 1.3;
    double area = 0;
    int widest = 0;
    for (const TexelSize& sprite : sprites) {
        const auto [width, height] = Padded(sprite);
        area += width * height;
        widest = std::max(widest, width);
    }
    const int side = std::max(widest, static_cast<int>(std::sqrt(area * SLACK)));
    // A hundred 96 x 96 sprites pad to 100 x 100 each, so the side is sqrt(1000000 * 1.3) = 1140;
    // a side above 2048 becomes 4096.
    return side > AtlasLayout::MAX_PAGE_SIZE / 2 ? AtlasLayout::MAX_PAGE_SIZE : side;
}

// The loop ends because an empty page is at least as wide as the widest padded sprite and
// MAX_PAGE_SIZE deep. A 10 x 6 sprite takes 14 x 10, so in a page's corner its texels start at (2,
// 2).
AtlasLayout::Place PlaceOnFirstFreePage(TexelSize size, std::vector<Skyline>& pages, int pageWidth) {
    for (int page = 0;; ++page) {
        if (page == std::ssize(pages)) pages.emplace_back(pageWidth);
        if (const auto padded = pages[page].Take(Padded(size))) {
            return {page,
                    {padded->x + AtlasLayout::PADDING, padded->y + AtlasLayout::PADDING, size.width, size.height}};
        }
    }
}

}  // namespace

AtlasLayout AtlasLayout::Pack(std::span<const TexelSize> sprites) {
    std::vector<std::size_t> tallestFirst(sprites.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t index) { return sprites[index].height; });

    const int pageWidth = ChoosePageWidth(sprites);
    std::vector<Skyline> skylines;
    AtlasLayout layout{.places = std::vector<Place>(sprites.size())};
    for (const std::size_t index : tallestFirst) {
        layout.places[index] = PlaceOnFirstFreePage(sprites[index], skylines, pageWidth);
    }
    for (const Skyline& skyline : skylines) layout.pages.push_back(skyline.Used());
    return layout;
}

}  // namespace Cook
