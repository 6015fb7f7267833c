#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

/// A size or a position in whole pixels.
using Int2 = glm::ivec2;

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first, with straight alpha. File operations throw when they fail.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Int2 size, Pixel fill = {});

    static Bitmap Load(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
    /// `quality` runs from 1 to 100.
    void SaveJpeg(const std::filesystem::path& file, int quality) const;

    Int2 Size() const { return size; }
    /// Counted from the top left. Throws outside the picture.
    Pixel At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    std::span<const Pixel> Pixels() const { return pixels; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const std::uint8_t> Bytes() const;
    std::span<std::uint8_t> Bytes();

    /// A copy of another size, filtered bilinearly.
    Bitmap Resized(Int2 newSize) const;

private:
    std::size_t IndexOf(int x, int y) const;

    Int2 size;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
