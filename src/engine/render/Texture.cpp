/*
 * Keeps the main-memory side of a texture, which is of one of two kinds. One filled through Update
 * holds its texels with a span of stale rows, or, for coverage, a queue of unsent rectangles. One
 * backed by a file holds its path, so its pixels can be dropped and read again; Release therefore
 * acts on this kind alone. AlphaAt answers from the texels or, for a file, from a cache of alpha
 * that it fills on first use.
 */
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/device/GpuTexture.h"
#include "engine/render/device/PictureDecoder.h"

namespace Engine {
namespace {

/// A quarter of an hour at 60 frames a second: a page drawn shrunk on each day of the game keeps the room for its
/// half-size copy, and one that a single scene drew shrunk loses it soon after.
constexpr std::int64_t SHRUNK_ROOM_FRAMES = 60 * 60 * 15;

}  // namespace

Texture::Texture(Int2 size, TextureFormat format) : size(size), format(format) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("a texture needs at least one texel");
}

// The file is not opened here; OpenFile compares its size with the given one later.
Texture::Texture(Int2 size, std::filesystem::path file, bool drawnShrunk) : Texture(size) {
    this->file = std::move(file);
    this->drawnShrunk = drawnShrunk;
}

Texture::Texture(const Bitmap& picture) : Texture(picture.Size()) {
    Update({0, 0}, size, picture.Bytes());
}

Texture::~Texture() {
    if (reading) reading->Cancel();
}

void Texture::Update(Int2 topLeft, Int2 extent, std::span<const std::uint8_t> rows) {
    const Int2 end = topLeft + extent;
    const std::size_t texelBytes = BytesPerTexel();
    const std::size_t rowBytes = extent.x * texelBytes;
    // The far edge counts too: an update 4 wide at x = 6 of a texture 8 wide ends at 10 and
    // throws.
    if (std::min({topLeft.x, topLeft.y, extent.x, extent.y}) < 0 || end.x > size.x || end.y > size.y ||
        rows.size() != rowBytes * extent.y) {
        throw std::out_of_range("a texture update does not fit its rectangle or its texture");
    }

    // The queue copies the rows, so the caller's span may end with the call. No texels are kept,
    // so AlphaAt gives 0 for such a texture.
    if (format == TextureFormat::Coverage) {
        unsent.push_back({topLeft, extent, {rows.begin(), rows.end()}});
        return;
    }
    texels.resize(texelBytes * size.x * size.y);
    for (int row = 0; row < extent.y; ++row) {
        // In a texture 8 wide, row 1 of an update at (2, 3) starts at texel (3 + 1) * 8 + 2 = 34.
        const std::size_t first = static_cast<std::size_t>(topLeft.y + row) * size.x + topLeft.x;
        std::ranges::copy(rows.subspan(row * rowBytes, rowBytes), texels.begin() + first * texelBytes);
    }
    // One span covers all stale rows: 2 to 4 and then 10 to 12 become 2 to 12. When nothing is
    // stale, the old top is ignored.
    staleTop = staleTop < staleBottom ? std::min(staleTop, topLeft.y) : topLeft.y;
    staleBottom = std::max(staleBottom, end.y);
}

void Texture::MakeSolid(Int2 topLeft, Int2 extent) {
    if (extent.x < 2 || extent.y < 2) throw std::invalid_argument("a solid rectangle needs 2 texels on a side");
    Update(topLeft, extent,
           std::vector<std::uint8_t>(static_cast<std::size_t>(extent.x * extent.y) * BytesPerTexel(), 255));
    // Filtering there reads the texels around the middle, which are all inside.
    solidPoint = Vec2(topLeft) + Vec2(extent) / 2.0f;
}

void Texture::ReleaseIfUndrawnFor(std::int64_t frames) const {
    if (!sentAhead && Time::Frame() - lastDrawnFrame >= frames) Release();
}

void Texture::ReleaseUnlessSentAhead() const {
    if (!sentAhead) Release();
}

void Texture::Release() const {
    if (file.empty()) return;
    if (reading) std::exchange(reading, nullptr)->Cancel();
    arriving = nullptr;
    resident = nullptr;
    // A fresh vector gives the memory back, where clear would keep it allocated.
    fileAlpha = std::vector<std::uint8_t>();
    sentAhead = keptThroughDraws = false;
}

float Texture::AlphaAt(Vec2 texel) const {
    // Points outside take the nearest edge: in a picture 64 wide, x = -3 reads column 0 and x = 64
    // reads column 63.
    const std::size_t x = std::clamp(TruncateToInt(texel.x), 0, size.x - 1);
    const std::size_t y = std::clamp(TruncateToInt(texel.y), 0, size.y - 1);
    const std::size_t index = y * size.x + x;
    // Alpha is the last byte of a texel: with 4 bytes each, that of texel 2 is at 3 * 4 - 1 = 11.
    if (file.empty()) return texels.empty() ? 0 : texels[(index + 1) * BytesPerTexel() - 1] / 255.0f;

    if (fileAlpha.empty()) {
        PngReader picture = OpenFile();
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(size.x) * size.y);
        std::vector<std::uint8_t> row(picture.RowBytes());
        // Only one decoded row is held at a time, and Read returns 0 after the last.
        for (auto kept = alpha.begin(); picture.Read(row) != 0; kept += size.x) {
            for (int x = 0; x < size.x; ++x) kept[x] = row[x * 4 + 3];
        }
        fileAlpha = std::move(alpha);
    }
    return fileAlpha[index] / 255.0f;
}

bool Texture::WantsHalfSize() const {
    // The room lasts 54000 frames: a page last drawn shrunk at frame 1000 loses it at frame 55000.
    return drawnShrunk || (lastShrunkFrame && Time::Frame() - *lastShrunkFrame < SHRUNK_ROOM_FRAMES);
}

PngReader Texture::OpenFile() const {
    PngReader picture(file);
    // AlphaAt sizes and indexes its cache by `size`, so a file of other dimensions must not get
    // through.
    if (picture.Size() != size) {
        throw std::runtime_error(fmt::format("the picture {} is not {} x {}", file.string(), size.x, size.y));
    }
    return picture;
}

}  // namespace Engine
