#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace Engine {

/// An open OpenAL device, and the short clips that have been decoded for it. There is at most one at a time.
class AudioDevice {
public:
    /// None when the machine has no working sound.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// One that is heard only through `Mix`. Throws if it cannot be opened.
    static std::unique_ptr<AudioDevice> OpenMemory(int sampleRate);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// It first sounds when it is first advanced. None when the device can mix no more.
    std::unique_ptr<Voice> NewVoice(const AudioClip& clip, const MixerGroup* output, std::int64_t fromSample);

    bool MixesIntoMemory() const { return mixesIntoMemory; }
    void Mix(std::size_t sampleCount, std::vector<float>& stereo);

private:
    AudioDevice(ALCdevice* device, const ALCint* attributes, bool mixesIntoMemory);

    ALuint BufferOf(const AudioClip& clip);

    ALCdevice* device;
    ALCcontext* context;
    bool mixesIntoMemory;
    std::map<std::filesystem::path, ALuint> buffers;
};

}  // namespace Engine
