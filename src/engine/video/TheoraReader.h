#pragma once

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

/// Reads the Theora stream of an Ogg file from its start. Private to the video folder.
class TheoraReader {
public:
    /// Throws unless the file has a Theora stream with whole headers.
    explicit TheoraReader(const std::filesystem::path& path);

    Int2 Size() const;
    double FrameRate() const;
    /// Whether the file has a Vorbis stream as well.
    bool HasSound() const { return hasSound; }

    /// Passes over the rest of the stream without decoding it, and counts its frames.
    int CountFrames();
    /// Decodes up to `frame`, counted from 0. False if that gave no new picture. Throws for a damaged stream.
    bool DecodeTo(int frame);
    /// The last picture decoded, as RGBA rows from the top.
    void CopyPicture(std::vector<std::uint8_t>& rgba) const;

private:
    /// What the two libraries want released.
    struct State {
        State();
        ~State();
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        ogg_sync_state sync{};
        ogg_stream_state stream{};
        th_info info{};
        th_comment comment{};
        th_setup_info* setup = nullptr;
        th_dec_ctx* decoder = nullptr;
    };

    bool FindStream();
    bool ReadHeaders();
    bool NextPage(ogg_page& page);
    bool NextPacket(ogg_packet& packet);

    std::ifstream file;
    State state;
    bool hasSound = false;
    int framesDecoded = 0;
};

}  // namespace Engine
