#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace Engine {

/// One instant of sound, in which 1 is full scale.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Decodes the Vorbis stream of an Ogg file, always to stereo.
class VorbisReader {
public:
    /// Throws unless the file holds some sound.
    explicit VorbisReader(const std::filesystem::path& path);

    int SampleRate() const;
    std::int64_t SampleCount() const;

    void Seek(std::int64_t sample);
    /// Appends until `samples` holds `count`, or the stream ends.
    void ReadInto(std::vector<StereoSample>& samples, std::size_t count);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file;
};

}  // namespace Engine
