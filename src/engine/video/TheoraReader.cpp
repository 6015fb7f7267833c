/*
 * Reads an Ogg file piece by piece and decodes its Theora video to RGBA. Bytes go from the file
 * into `sync`, pages from there into `stream`, and packets from there to the decoder; NextPacket
 * and NextPage each draw on the layer below when their own runs dry. The constructor uses up the
 * headers, so the packets after it are frames. Reading only goes forward, and CountFrames and
 * DecodeTo consume the same packets, so a reader that has counted has no frames left to decode.
 */
#include "engine/video/TheoraReader.h"

#include <fmt/format.h>

#include <cstddef>
#include <string_view>

namespace Engine {
namespace {

constexpr long READ_SIZE = 16L * 1024;
constexpr int HEADER_PACKETS = 3;

bool BodyStartsWith(const ogg_page& page, std::string_view signature) {
    return std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with(signature);
}

/// From 8 fractional bits.
std::uint8_t ToByte(int scaled) {
    // Limits before the cast, which would otherwise wrap: 0x10000 >> 8 is 256 and would turn into
    // 0.
    return static_cast<std::uint8_t>(scaled < 0 ? 0 : scaled > 0xffff ? 0xff : scaled >> 8);
}

}  // namespace

TheoraReader::State::State() {
    ogg_sync_init(&sync);
    // The serial number 0 only stands in until FindStream knows the real one.
    ogg_stream_init(&stream, 0);
    th_info_init(&info);
    th_comment_init(&comment);
}

// Also runs when the reader's constructor throws, as `state` is complete by then.
TheoraReader::State::~State() {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
}

TheoraReader::TheoraReader(const std::filesystem::path& path) : file(path, std::ios::binary) {
    if (FindStream() && ReadHeaders()) state.decoder = th_decode_alloc(&state.info, state.setup);
    // A file that cannot be opened ends here too, since its first read brings no bytes.
    if (!state.decoder) throw std::runtime_error(fmt::format("{} holds no Theora video", path.string()));
}

Int2 TheoraReader::Size() const {
    // The visible picture, not the coded frame, whose sides are multiples of 16.
    return {state.info.pic_width, state.info.pic_height};
}

double TheoraReader::FrameRate() const {
    // The cast keeps the fraction: 30000 / 1001 is about 29.97, not 29.
    return static_cast<double>(state.info.fps_numerator) / state.info.fps_denominator;
}

int TheoraReader::CountFrames() {
    int count = 0;
    for (ogg_packet packet; NextPacket(packet);) ++count;
    return count;
}

bool TheoraReader::DecodeTo(int frame) {
    bool hasChanged = false;
    // Frames build on earlier ones, so none is skipped: with 3 decoded, asking for frame 5 decodes
    // 3, 4 and 5. The count is tested before NextPacket, which would otherwise take a packet and
    // lose it. A frame already passed decodes nothing and returns false.
    for (ogg_packet packet; framesDecoded <= frame && NextPacket(packet); ++framesDecoded) {
        const int result = th_decode_packetin(state.decoder, &packet, nullptr);
        if (result < 0) throw std::runtime_error(fmt::format("frame {} is damaged", framesDecoded));
        hasChanged |= result != TH_DUPFRAME;
    }
    return hasChanged;
}

void TheoraReader::CopyPicture(std::vector<std::uint8_t>& rgba) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(state.decoder, planes);
    // The plane sizes tell the chroma format: 4:2:0 halves both sides, 4:2:2 only the width, 4:4:4
    // neither.
    const int chromaShiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int chromaShiftY = planes[1].height < planes[0].height ? 1 : 0;
    const Int2 first(state.info.pic_x, state.info.pic_y);
    const Int2 end = first + Size();

    rgba.resize(std::size_t{4} * Size().x * Size().y);
    std::uint8_t* out = rgba.data();
    for (int y = first.y; y < end.y; ++y) {
        const std::ptrdiff_t lumaY = y, chromaY = y >> chromaShiftY;
        const std::uint8_t* lumaRow = planes[0].data + lumaY * planes[0].stride;
        const std::uint8_t* blueRow = planes[1].data + chromaY * planes[1].stride;
        const std::uint8_t* redRow = planes[2].data + chromaY * planes[2].stride;
        for (int x = first.x; x < end.x; ++x) {
            // Rec. 601, studio range.
            const int luma = 298 * (lumaRow[x] - 16) + 128;
            // The shift is applied to the coordinate in the whole frame, so a picture that starts
            // at an odd column still meets its own chroma sample.
            const int blue = blueRow[x >> chromaShiftX] - 128;
            const int red = redRow[x >> chromaShiftX] - 128;
            *out++ = ToByte(luma + 409 * red);
            *out++ = ToByte(luma - 100 * blue - 208 * red);
            *out++ = ToByte(luma + 516 * blue);
            *out++ = 0xff;
        }
    }
}

/// A file opens with the first page of each of its streams.
bool TheoraReader::FindStream() {
    bool isFound = false;
    for (ogg_page page; NextPage(page);) {
        const bool isFirstPage = ogg_page_bos(&page);
        hasSound |= isFirstPage && BodyStartsWith(page, "\x01vorbis");
        if (isFirstPage && !isFound && BodyStartsWith(page, "\x80theora")) {
            ogg_stream_reset_serialno(&state.stream, ogg_page_serialno(&page));
            isFound = true;
        }
        // The page that ends the loop is handed over as well, because it may already carry video
        // headers.
        if (isFound) ogg_stream_pagein(&state.stream, &page);
        // Going on to the first page that opens no stream lets `hasSound` be found whether sound
        // comes before or after the video.
        if (!isFirstPage) break;
    }
    return isFound;
}

bool TheoraReader::ReadHeaders() {
    for (int header = 0; header < HEADER_PACKETS; ++header) {
        ogg_packet packet;
        if (!NextPacket(packet)) return false;
        // Zero means that a video packet came before the headers were complete, and a negative
        // result is an error.
        if (th_decode_headerin(&state.info, &state.comment, &state.setup, &packet) <= 0) return false;
    }
    return true;
}

bool TheoraReader::NextPage(ogg_page& page) {
    for (int result; (result = ogg_sync_pageout(&state.sync, &page)) != 1;) {
        if (result < 0) continue;  // It has skipped damaged bytes.
        file.read(ogg_sync_buffer(&state.sync, READ_SIZE), READ_SIZE);
        // A short last read still counts; only the next one, which brings nothing, ends the file.
        if (file.gcount() == 0) return false;
        ogg_sync_wrote(&state.sync, file.gcount());
    }
    return true;
}

bool TheoraReader::NextPacket(ogg_packet& packet) {
    for (int result; (result = ogg_stream_packetout(&state.stream, &packet)) != 1;) {
        if (result < 0) continue;  // A gap, after which there may be packets.
        ogg_page page;
        if (!NextPage(page)) return false;
        // A page points into the buffer of `sync`, so the stream must copy it before NextPage
        // reads again.
        ogg_stream_pagein(&state.stream, &page);  // It refuses the pages of other streams.
    }
    return true;
}

}  // namespace Engine
