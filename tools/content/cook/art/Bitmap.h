#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Cook {

using CairoSurface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using CairoContext = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// A rectangle of whole texels, y down.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const TexelRect&) const = default;
};

/// Texels as Cairo has them: premultiplied 0xAARRGGBB, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    /// Wholly transparent.
    Bitmap(int width, int height);

    static Bitmap LoadPng(const std::filesystem::path& file);
    /// With straight alpha.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    std::uint32_t At(int x, int y) const { return texels[y * width + x]; }
    std::uint32_t* Data() { return texels.data(); }
    const std::uint32_t* Data() const { return texels.data(); }
    std::size_t ByteCount() const { return texels.size() * sizeof(std::uint32_t); }

    /// The largest rectangle of wholly opaque texels; empty if there is none.
    TexelRect LargestOpaqueRect() const;
    /// The smallest rectangle that holds every texel that is not transparent.
    TexelRect InkBounds() const;
    Bitmap Crop(const TexelRect& area) const;
    /// Copies `source` to (x, y), and repeats its edge texels `extrusion` times outwards.
    void Paste(const Bitmap& source, int x, int y, int extrusion);

    /// For drawing from and on this bitmap, which must outlive them.
    CairoSurface Surface();
    CairoContext Canvas();

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;
};

}  // namespace Cook
