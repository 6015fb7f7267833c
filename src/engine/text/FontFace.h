#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

/// How much of each texel a glyph covers, top row first.
struct GlyphImage {
    Int2 size;
    Int2 topLeft;  ///< From the pen, y up.
    std::vector<std::uint8_t> coverage;
};

/// One font file. Its measures are in ems and unhinted, so a text breaks at the same words at every resolution.
class FontFace {
public:
    /// Throws when the file is not a scalable font.
    explicit FontFace(const std::filesystem::path& file);

    bool Has(char32_t character) const;
    bool IsItalic() const;
    float CapHeight() const { return capHeight; }

    GlyphImage Rasterize(unsigned glyph, float texelsPerEm) const;

    /// For the shaper, whose results are in the face's own units.
    FT_FaceRec_* Handle() const { return face.get(); }
    float EmsPerUnit() const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<FT_LibraryRec_, Closer> library;
    std::unique_ptr<FT_FaceRec_, Closer> face;
    float capHeight = 0;
};

}  // namespace Engine
