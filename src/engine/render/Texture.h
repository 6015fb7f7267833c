#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PngReader.h"

namespace Engine {

class GpuTexture;
class PictureReading;

enum class TextureFormat {
    Rgba,     ///< Four bytes a texel, with straight alpha.
    Coverage  ///< One byte a texel: white at that opacity.
};

/// Texels that quads are drawn with, addressed from the top left. Nothing is decoded or sent to the graphics device
/// until it is drawn, so a texture can be made, measured and updated without one.
class Texture {
public:
    /// Transparent until it is updated or drawn into.
    explicit Texture(Int2 size, TextureFormat format = TextureFormat::Rgba);
    /// A picture file of a known size. One that is `drawnShrunk` at times is given room for a half-size copy
    /// whenever it is read; any other, when it has lately been drawn shrunk. The room takes a quarter as much again
    /// for as long as the picture is held, so a page that one scene drew shrunk once is soon read without it.
    Texture(Int2 size, std::filesystem::path file, bool drawnShrunk = false);
    explicit Texture(const Bitmap& picture);
    ~Texture();

    Int2 Size() const { return size; }
    TextureFormat Format() const { return format; }

    /// Replaces a rectangle by tightly packed rows, top row first. Throws if they do not fit it or it the texture. A
    /// coverage texture, such as a page of glyphs, keeps only what the graphics device has yet to be sent, so it shows
    /// no opacity to `AlphaAt`.
    void Update(Int2 topLeft, Int2 extent, std::span<const std::uint8_t> rows);

    /// A point at which the texture samples as opaque white, wherever it is filtered from: a quad of plain colour
    /// drawn with it looks as it would without a texture, and so can share a draw call with the texture's quads.
    std::optional<Vec2> SolidPoint() const { return solidPoint; }
    /// Makes the rectangle opaque white, and its middle the solid point. It must be at least 2 texels on a side, and
    /// the texture one that is never drawn shrunk.
    void MakeSolid(Int2 topLeft, Int2 extent);

    /// The opacity of the texel under a point. A file's alpha, and nothing else of it, is kept from the first call.
    float AlphaAt(Vec2 texel) const;

    /// Frees the memory of a picture file that the last `frames` frames, this one included, have not drawn, unless it
    /// was prepared ahead of a draw that has yet to come. It is decoded again when it is next needed.
    void ReleaseIfUndrawnFor(std::int64_t frames) const;
    /// Frees the memory of a picture file, unless it was prepared ahead of a draw that has yet to come.
    void ReleaseUnlessSentAhead() const;
    /// Frees the memory of a picture file. It is decoded again when it is next needed.
    void Release() const;

private:
    friend class GraphicsDevice;

    int BytesPerTexel() const { return format == TextureFormat::Rgba ? 4 : 1; }
    /// Whether the next read makes room for the half-size copy.
    bool WantsHalfSize() const;
    /// Throws if the file cannot be read or is not of the texture's size.
    PngReader OpenFile() const;

    Int2 size;
    TextureFormat format = TextureFormat::Rgba;
    std::filesystem::path file;
    std::vector<std::uint8_t> texels;  // Empty until the first update, and for coverage.
    struct Patch {
        Int2 topLeft, extent;
        std::vector<std::uint8_t> rows;
    };
    mutable std::vector<Patch> unsent;  // Of coverage, until the device has it.

    mutable std::vector<std::uint8_t> fileAlpha;
    mutable std::unique_ptr<GpuTexture> resident;
    mutable std::shared_ptr<PictureReading> reading;  // While its file is on its way to the device,
    mutable std::unique_ptr<GpuTexture> arriving;     // into this.
    mutable std::int64_t lastDrawnFrame = 0;
    bool drawnShrunk = false;
    mutable std::optional<std::int64_t> lastShrunkFrame;
    mutable bool sentAhead = false;             // Prepared ahead, to be held, and not drawn since,
    mutable bool keptThroughDraws = false;      // or kept whether drawn or not.
    mutable int staleTop = 0, staleBottom = 0;  // The rows that the device has yet to be sent.
    std::optional<Vec2> solidPoint;
};

}  // namespace Engine
