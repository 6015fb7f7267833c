#pragma once

#include <ogg/ogg.h>

#include <span>
#include <string>
#include <vector>

namespace Cook {

/// The pages of one Ogg stream, each with the time by which a player needs it.
class OggTrack {
public:
    /// The pages of an Ogg Vorbis file.
    static OggTrack FromVorbis(std::string_view bytes, int sampleRate);
    /// One Ogg file that holds all the tracks: their first pages, then their other headers, then the rest in time
    /// order.
    static std::string Interleave(std::span<const OggTrack> tracks);

    /// Headers have a time of 0, and all else a later one.
    void Add(const ogg_page& page, double seconds);

private:
    struct Page {
        double seconds = 0;
        std::string bytes;
    };

    std::vector<Page> pages;
};

}  // namespace Cook
