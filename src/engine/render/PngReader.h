#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/render/Bitmap.h"

namespace Engine {

/// A PNG file read a band of rows at a time, as 8-bit RGBA with straight alpha, so that a large picture never lies
/// whole in main memory. Throws when the file cannot be read, or is interlaced.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file);
    PngReader(PngReader&&) noexcept;
    PngReader& operator=(PngReader&&) noexcept;
    ~PngReader();

    Int2 Size() const { return size; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(size.x) * 4; }

    /// Fills `rows`, a whole number of rows, from the first unread row. Returns how many it read, which is fewer only
    /// at the end of the picture.
    int Read(std::span<std::uint8_t> rows);

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder;
    std::filesystem::path file;
    Int2 size;
    int nextRow = 0;
};

}  // namespace Engine
