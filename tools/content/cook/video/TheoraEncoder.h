#pragma once

#include <theora/theoraenc.h>

#include "content/cook/video/OggTrack.h"

namespace Cook {

class Bitmap;

/// Turns opaque frames into a 4:2:0 Theora stream, with the colours of Rec. 601 at studio range.
class TheoraEncoder {
public:
    static constexpr int FRAME_RATE = 24;

    /// Both are multiples of 16.
    TheoraEncoder(int width, int height);
    ~TheoraEncoder();
    TheoraEncoder(const TheoraEncoder&) = delete;
    TheoraEncoder& operator=(const TheoraEncoder&) = delete;

    void Encode(const Bitmap& frame, bool isLast);
    const OggTrack& Track() const { return track; }

private:
    void WriteHeaders();
    void FlushPages();

    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    OggTrack track;
    int frameCount = 0;
};

}  // namespace Cook
