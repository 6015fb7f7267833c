#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/content/Asset.h"

namespace Engine {

/// A cooked sound, named by its path: "music/title". Only its headers are read until it is heard.
class AudioClip : public Asset {
public:
    static void Describe(Type<AudioClip>& type);
    /// Throws unless `file` is an Ogg file with Vorbis sound.
    explicit AudioClip(std::filesystem::path file);

    /// In seconds.
    float Length() const { return static_cast<float>(sampleCount) / static_cast<float>(sampleRate); }
    /// Of one channel; at least 1.
    std::int64_t SampleCount() const { return sampleCount; }
    int SampleRate() const { return sampleRate; }
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    std::int64_t sampleCount = 0;
    int sampleRate = 0;
};

}  // namespace Engine
