#pragma once

#include <memory>
#include <string>

#include "content/cook/art/Bitmap.h"
#include "content/cook/art/Drawing.h"

struct _RsvgHandle;

namespace Cook {

/// Draws one variant of a drawing, piece by piece.
class SvgRenderer {
public:
    SvgRenderer(const Drawing& drawing, const std::string& variant);

    /// The piece's drawing operations, to measure and to replay. One unit of the recording is one texel, counted from
    /// the top left corner of the view box.
    CairoSurface Record(const Piece& piece) const;

private:
    SvgRect viewBox;
    std::shared_ptr<_RsvgHandle> handle;
};

}  // namespace Cook
