/*
 * Wraps vorbisfile: the constructor opens the file, and ReadInto decodes from wherever the last
 * read or Seek left off.
 */
#include "engine/audio/device/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

namespace Engine {

void VorbisReader::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

// Zeroed, because Closer clears it even when opening fails and this throws.
VorbisReader::VorbisReader(const std::filesystem::path& path) : file(new OggVorbis_File{}) {
    if (ov_fopen(path.c_str(), file.get()) != 0 || SampleCount() <= 0) {
        throw std::runtime_error(fmt::format("{} holds no Vorbis sound", path.string()));
    }
}

int VorbisReader::SampleRate() const {
    return static_cast<int>(ov_info(file.get(), 0)->rate);
}

std::int64_t VorbisReader::SampleCount() const {
    return ov_pcm_total(file.get(), -1);
}

void VorbisReader::Seek(std::int64_t sample) {
    ov_pcm_seek(file.get(), sample);
}

void VorbisReader::ReadInto(std::vector<StereoSample>& samples, std::size_t count) {
    while (samples.size() < count) {
        float** channels = nullptr;
        const long read = ov_read_float(file.get(), &channels, static_cast<int>(count - samples.size()), nullptr);
        // A gap in the data; decoding goes on after it.
        if (read == OV_HOLE) continue;
        if (read <= 0) return;
        // Asked after each read, as chained streams may differ in channels. Mono fills both sides,
        // and channels beyond the second are dropped.
        const int right = ov_info(file.get(), -1)->channels > 1 ? 1 : 0;
        for (long i = 0; i < read; ++i) samples.push_back({channels[0][i], channels[right][i]});
    }
}

}  // namespace Engine
