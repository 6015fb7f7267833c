#include "content/cook/video/OggTrack.h"

#include <algorithm>
#include <memory>

namespace Cook {

OggTrack OggTrack::FromVorbis(std::string_view bytes, int sampleRate) {
    ogg_sync_state reader;
    ogg_sync_init(&reader);
    const std::unique_ptr<ogg_sync_state, int (*)(ogg_sync_state*)> cleanUp(&reader, ogg_sync_clear);
    std::ranges::copy(bytes, ogg_sync_buffer(&reader, std::ssize(bytes)));
    ogg_sync_wrote(&reader, std::ssize(bytes));

    OggTrack track;
    ogg_int64_t samples = 0;
    for (ogg_page page; ogg_sync_pageout(&reader, &page) == 1;) {
        // A page is needed when its first sample is. Were a track's only page put after a picture, it would not play.
        const ogg_int64_t firstSample = samples + 1;
        samples = std::max(samples, ogg_page_granulepos(&page));  // A page on which no packet ends says -1.
        track.Add(page, static_cast<double>(std::min(firstSample, samples)) / sampleRate);
    }
    return track;
}

std::string OggTrack::Interleave(std::span<const OggTrack> tracks) {
    std::vector<const Page*> order;
    for (const OggTrack& track : tracks) {
        for (const Page& page : track.pages) order.push_back(&page);
    }
    std::ranges::stable_sort(order, {}, &Page::seconds);
    std::string file;
    for (const Page* page : order) file += page->bytes;
    return file;
}

void OggTrack::Add(const ogg_page& page, double seconds) {
    constexpr double BEFORE_ALL_HEADERS = -1;
    std::string bytes(page.header, page.header + page.header_len);
    bytes.append(page.body, page.body + page.body_len);
    pages.push_back({pages.empty() ? BEFORE_ALL_HEADERS : seconds, std::move(bytes)});
}

}  // namespace Cook
