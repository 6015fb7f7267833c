/*
 * Loads, saves and resizes pictures held as one run of 4-byte pixels, row after row without gaps.
 * SDL reads and writes the files: saving lends it the bitmap's own pixels, while loading copies
 * them out of its surface into a new bitmap. Access by coordinates is checked in `IndexOf`.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/Math.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& file) {
    // SDL keeps only its latest error, so this must come before any further SDL call.
    throw std::runtime_error(fmt::format("cannot {} the picture {}: {}", verb, file.string(), SDL_GetError()));
}

/// A surface over the bitmap's own pixels, for SDL to read.
Surface ViewOf(const Bitmap& bitmap) {
    const Int2 size = bitmap.Size();
    // SDL asks for a mutable pointer, though saving only reads. The surface does not own the
    // pixels, so the bitmap must outlive it.
    auto* pixels = const_cast<Pixel*>(bitmap.Pixels().data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// The two source pixels on either side of a resized pixel's centre, and the share of the second.
struct Neighbours {
    int first, second;
    float share;
};

Neighbours NeighboursOf(int index, int count, int sourceCount) {
    // Halving 4 pixels puts index 0 at 0.5 * 4 / 2 - 0.5 = 0.5, midway between pixels 0 and 1.
    // Enlarging 2 to 4 gives -0.25, which is held at 0 so that the edge repeats.
    const float centre = std::clamp((index + 0.5f) * sourceCount / count - 0.5f, 0.0f, sourceCount - 1.0f);
    const int first = static_cast<int>(centre);
    return {first, std::min(first + 1, sourceCount - 1), centre - first};
}

Pixel Mix(Pixel from, Pixel to, float share) {
    const auto mix = [share](float a, float b) { return static_cast<std::uint8_t>(std::lround(Lerp(a, b, share))); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

Bitmap::Bitmap(Int2 size, Pixel fill) : size(size) {
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("a picture cannot have a negative size");
    // Widened before multiplying, so that a large picture does not overflow an int.
    pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // A failed conversion leaves the surface null just as a failed load does, so one check
        // covers both.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) Fail("read", file);

    Bitmap bitmap({surface->w, surface->h});
    // Rows in the surface may be padded, as `pitch` tells, while those of the bitmap are not.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface view = ViewOf(*this);
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) Fail("write", file);
}

void Bitmap::SaveJpeg(const std::filesystem::path& file, int quality) const {
    const Surface view = ViewOf(*this);
    if (!view || IMG_SaveJPG(view.get(), file.c_str(), quality) != 0) Fail("write", file);
}

std::span<const std::uint8_t> Bitmap::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size() * sizeof(Pixel)};
}

std::span<std::uint8_t> Bitmap::Bytes() {
    return {reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size() * sizeof(Pixel)};
}

Bitmap Bitmap::Resized(Int2 newSize) const {
    Bitmap resized(newSize);
    if (pixels.empty()) return resized;
    for (int y = 0; y < newSize.y; ++y) {
        const Neighbours rows = NeighboursOf(y, newSize.y, size.y);
        for (int x = 0; x < newSize.x; ++x) {
            const Neighbours columns = NeighboursOf(x, newSize.x, size.x);
            const auto across = [&](int row) {
                return Mix(At(columns.first, row), At(columns.second, row), columns.share);
            };
            resized.At(x, y) = Mix(across(rows.first), across(rows.second), rows.share);
        }
    }
    return resized;
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    // Without this, an x equal to the width would quietly give the first pixel of the next row.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) {
        throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} x {}", x, y, size.x, size.y));
    }
    return static_cast<std::size_t>(y) * size.x + x;
}

}  // namespace Engine
