/*
 * Converts each frame to three Y'CbCr planes, has libtheora compress them, and collects the
 * packets as Ogg pages in a track. The constructor writes the stream headers, so they come before
 * the first frame. After that each Encode call takes one frame of the constructor's size, in
 * playing order, and the final call must pass isLast so that the stream is closed.
 */
#include "content/cook/video/TheoraEncoder.h"

#include <array>
#include <stdexcept>

#include "content/cook/art/Bitmap.h"

namespace Cook {

namespace {

constexpr int QUALITY = 50;  // Of 63.
constexpr int STREAM_NUMBER = 1;

/// One plane of Y'CbCr: its weights of red, green and blue in 256ths, and how many pixels across one sample covers.
struct Channel {
    int red, green, blue, offset, step;
};

// The first row's weights add up to 220, so white gives 255 * 220 / 256 + 16, about 235, and black
// gives 16. The other two rows add up to 0, so any grey lands on 128.
constexpr std::array CHANNELS{Channel{66, 129, 25, 16, 1}, Channel{-38, -74, 112, 128, 2},
                              Channel{112, -94, -18, 128, 2}};

int Weigh(std::uint32_t texel, const Channel& channel) {
    const auto byte = [texel](int shift) { return static_cast<int>((texel >> shift) & 0xff); };
    return byte(16) * channel.red + byte(8) * channel.green + byte(0) * channel.blue;
}

std::vector<unsigned char> Sample(const Bitmap& frame, const Channel& channel) {
    const int pixelsPerSample = channel.step * channel.step;
    const int unit = 256 * pixelsPerSample;
    std::vector<unsigned char> plane;
    plane.reserve(frame.Width() * frame.Height() / pixelsPerSample);
    for (int y = 0; y < frame.Height(); y += channel.step) {
        for (int x = 0; x < frame.Width(); x += channel.step) {
            // The offset and half a unit go in before the division. The sum therefore stays
            // positive despite negative weights, and the truncating division rounds to nearest.
            int sum = channel.offset * unit + unit / 2;
            // At step 2 the pixel numbers 0 to 3 walk a 2 by 2 block; at step 1 there is only
            // pixel 0. The block needs even sides, or it would reach past the frame's edge.
            for (int pixel = 0; pixel < pixelsPerSample; ++pixel)
                sum += Weigh(frame.At(x + pixel % 2, y + pixel / 2), channel);
            plane.push_back(static_cast<unsigned char>(sum / unit));
        }
    }
    return plane;
}

}  // namespace

TheoraEncoder::TheoraEncoder(int width, int height) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = FRAME_RATE;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = QUALITY;
    encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder) throw std::runtime_error("Theora cannot encode at this size");
    ogg_stream_init(&stream, STREAM_NUMBER);
    WriteHeaders();
}

TheoraEncoder::~TheoraEncoder() {
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
}

void TheoraEncoder::Encode(const Bitmap& frame, bool isLast) {
    std::array<std::vector<unsigned char>, CHANNELS.size()> samples;
    th_ycbcr_buffer planes;
    for (std::size_t index = 0; index < CHANNELS.size(); ++index) {
        samples[index] = Sample(frame, CHANNELS[index]);
        const int width = frame.Width() / CHANNELS[index].step;
        // The buffer only points into samples, which must live until the encoder has taken the
        // frame.
        planes[index] = {.width = width,
                         .height = frame.Height() / CHANNELS[index].step,
                         .stride = width,
                         .data = samples[index].data()};
    }
    if (th_encode_ycbcr_in(encoder, planes) != 0) throw std::runtime_error("Theora refused a frame");
    // Counted before the flush, so a page carries the time at which its frame ends: 1/24 s for the
    // first. Header pages carry 0.
    ++frameCount;
    for (ogg_packet packet; th_encode_packetout(encoder, isLast, &packet) > 0;) ogg_stream_packetin(&stream, &packet);
    FlushPages();
}

void TheoraEncoder::WriteHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    for (ogg_packet packet; th_encode_flushheader(encoder, &comment, &packet) > 0;)
        ogg_stream_packetin(&stream, &packet);
    th_comment_clear(&comment);
    FlushPages();
}

// Flushing forces out pages that are not yet full, so one frame's packets never wait for the next
// and get its later time.
void TheoraEncoder::FlushPages() {
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;)
        track.Add(page, static_cast<double>(frameCount) / FRAME_RATE);
}

}  // namespace Cook
