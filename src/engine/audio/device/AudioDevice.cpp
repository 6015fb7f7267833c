/*
 * Plays clips through OpenAL, to the speakers or into memory. NewVoice picks between a voice on a
 * shared, fully decoded buffer and one that decodes and filters blocks as it goes. Both are
 * created silent, and start on the first Advance, once their settings are in place. OpenAL calls
 * go to the current context, which the device sets when it opens, so voices must be made, advanced
 * and destroyed while their device is open.
 */
#include "engine/audio/device/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/audio/device/FilterChain.h"
#include "engine/audio/device/VorbisReader.h"

namespace Engine {
namespace {

/// Seconds. A longer clip is decoded as it plays.
constexpr float LONGEST_KEPT_CLIP = 5;
constexpr float MAX_GAIN = 10;

void Upload(ALuint buffer, const std::vector<StereoSample>& samples, int sampleRate) {
    const auto size = static_cast<ALsizei>(samples.size() * sizeof(StereoSample));
    // OpenAL copies the samples, so the vector can be reused or freed at once.
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), size, sampleRate);
}

/// A voice that owns an OpenAL source.
class DeviceVoice : public Voice {
public:
    DeviceVoice() {
        alGenSources(1, &source);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // OpenAL limits a source's gain to 1 by default, which would swallow any boost from the
        // volume or the groups.
        alSourcef(source, AL_MAX_GAIN, MAX_GAIN);
    }
    ~DeviceVoice() override { alDeleteSources(1, &source); }
    DeviceVoice(const DeviceVoice&) = delete;
    DeviceVoice& operator=(const DeviceVoice&) = delete;

    // False when OpenAL had no source left to give, as `source` then stays 0.
    bool HasSource() const { return alIsSource(source); }

protected:
    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    /// `state` is the one read before deciding to go on: had the source run out since, playing would start it over.
    void ApplySettings(ALint state) const {
        // The group's gain is worked out anew each time, so mixer changes reach voices under way.
        // OpenAL refuses a negative gain, hence the lower bound.
        alSourcef(source, AL_GAIN, std::max(settings.volume, 0.0f) * (settings.output ? settings.output->Gain() : 1));
        alSourcef(source, AL_PITCH, Speed());
        if (settings.paused && state == AL_PLAYING) alSourcePause(source);
        if (!settings.paused && state != AL_PLAYING) alSourcePlay(source);
    }

    ALuint source = 0;
};

/// Plays a clip that is held whole.
class BufferedVoice final : public DeviceVoice {
public:
    BufferedVoice(ALuint buffer, std::int64_t fromSample) : fromSample(fromSample) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(fromSample));
    }

    std::int64_t Position() const override {
        // Until the source has first been played, the starting sample is answered from here and
        // not from the source.
        return Get(AL_SOURCE_STATE) == AL_INITIAL ? fromSample : Get(AL_SAMPLE_OFFSET);
    }

    bool Advance(float) override {
        const ALint state = Get(AL_SOURCE_STATE);
        // Must come before the settings are applied, which would start a stopped source again.
        if (state == AL_STOPPED) return false;
        alSourcei(source, AL_LOOPING, settings.loop);
        ApplySettings(state);
        return true;
    }

private:
    std::int64_t fromSample;
};

/// Decodes and filters a clip a little ahead of where it is heard.
class StreamedVoice final : public DeviceVoice {
public:
    StreamedVoice(const AudioClip& clip, FilterChain filters, std::int64_t fromSample)
        : reader(clip.File()), filters(std::move(filters)), queueStart(fromSample) {
        reader.Seek(fromSample);
        alGenBuffers(BLOCK_COUNT, buffers.data());
        spareBuffers.assign(buffers.begin(), buffers.end());
    }

    ~StreamedVoice() override {
        // Buffers cannot be deleted while a source holds them, and the source itself goes only
        // afterwards, in the base destructor.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, AL_NONE);
        alDeleteBuffers(BLOCK_COUNT, buffers.data());
    }

    // With 10000 samples in the clip, a queue start of 8192 and an offset of 3000 give 11192,
    // which is sample 1192 of the second round.
    std::int64_t Position() const override { return (queueStart + Get(AL_SAMPLE_OFFSET)) % reader.SampleCount(); }

    bool Advance(float) override {
        const ALint state = Get(AL_SOURCE_STATE);
        ReclaimPlayedBlocks();
        // A stopped source counts all that it is given as played already.
        if (state == AL_STOPPED) alSourceRewind(source);
        while (!spareBuffers.empty() && DecodeBlock()) QueueBlock();
        // Nothing queued means that the clip is over. A source that merely ran dry has fresh
        // blocks by now, and is played again below.
        if (Get(AL_BUFFERS_QUEUED) == 0) return false;
        ApplySettings(state);
        return true;
    }

private:
    // Together a second and a half, which outlasts the loading of a scene.
    static constexpr int BLOCK_COUNT = 16;
    // 16 blocks of 4096 are 65536 samples, or 1.49 seconds at 44100 Hz; at pitch 2 they last half
    // as long.
    static constexpr std::size_t BLOCK_SAMPLES = 4096;

    void ReclaimPlayedBlocks() {
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            ALint size = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            alGetBufferi(buffer, AL_SIZE, &size);
            // The size is read from the buffer because a block can be shorter than BLOCK_SAMPLES.
            // The queue's offset shrinks by the same amount, so Position stays continuous.
            queueStart += size / static_cast<ALint>(sizeof(StereoSample));
            spareBuffers.push_back(buffer);
        }
    }

    bool DecodeBlock() {
        block.clear();
        reader.ReadInto(block, BLOCK_SAMPLES);
        // An empty block means the clip's end. Looping is looked up at this moment, so a change to
        // it takes effect when the decoder gets there, ahead of what is heard.
        if (block.empty() && settings.loop) {
            reader.Seek(0);
            reader.ReadInto(block, BLOCK_SAMPLES);
        }
        filters.Process(block);
        return !block.empty();
    }

    void QueueBlock() {
        // A buffer is either spare or queued: it leaves the spare list as soon as the source has
        // it.
        Upload(spareBuffers.back(), block, reader.SampleRate());
        alSourceQueueBuffers(source, 1, &spareBuffers.back());
        spareBuffers.pop_back();
    }

    VorbisReader reader;
    FilterChain filters;
    std::int64_t queueStart;  // The sample at the head of the queue, counting on through each loop.
    std::array<ALuint, BLOCK_COUNT> buffers{};
    std::vector<ALuint> spareBuffers;
    std::vector<StereoSample> block;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    std::unique_ptr<AudioDevice> speakers(new AudioDevice(alcOpenDevice(nullptr), nullptr, false));
    // Without a device or context the result is null, and the half-opened device is closed by its
    // destructor.
    return speakers->context ? std::move(speakers) : nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenMemory(int sampleRate) {
    // Pairs of names and values, ended by 0. Stereo floats are what Mix expects to receive.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    std::unique_ptr<AudioDevice> memory(new AudioDevice(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true));
    if (!memory->context) throw std::runtime_error("OpenAL cannot mix into memory");
    return memory;
}

AudioDevice::AudioDevice(ALCdevice* device, const ALCint* attributes, bool mixesIntoMemory)
    : device(device),
      context(device ? alcCreateContext(device, attributes) : nullptr),
      mixesIntoMemory(mixesIntoMemory) {
    alcMakeContextCurrent(context);
}

AudioDevice::~AudioDevice() {
    // The order matters: buffers are deleted while the context is still current, and a context has
    // to be released and destroyed before its device can close.
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
}

std::unique_ptr<Voice> AudioDevice::NewVoice(const AudioClip& clip, const MixerGroup* output, std::int64_t fromSample) {
    FilterChain filters(output, clip.SampleRate());
    std::unique_ptr<DeviceVoice> voice;
    // Kept buffers hold unfiltered sound shared by all voices of a clip, so a filtered clip is
    // streamed however short it is.
    if (filters.IsEmpty() && clip.Length() <= LONGEST_KEPT_CLIP) {
        voice = std::make_unique<BufferedVoice>(BufferOf(clip), fromSample);
    } else {
        voice = std::make_unique<StreamedVoice>(clip, std::move(filters), fromSample);
    }
    return voice->HasSource() ? std::move(voice) : nullptr;
}

void AudioDevice::Mix(std::size_t sampleCount, std::vector<float>& stereo) {
    // The count is per channel: 735 samples fill 1470 floats.
    stereo.resize(2 * sampleCount);
    alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(sampleCount));
}

ALuint AudioDevice::BufferOf(const AudioClip& clip) {
    if (const auto known = buffers.find(clip.File()); known != buffers.end()) return known->second;
    std::vector<StereoSample> samples;
    // Decoded before the map gets its entry, so that a failed read does not leave an empty buffer
    // to be found next time.
    VorbisReader(clip.File()).ReadInto(samples, clip.SampleCount());
    ALuint& buffer = buffers[clip.File()];
    alGenBuffers(1, &buffer);
    Upload(buffer, samples, clip.SampleRate());
    return buffer;
}

}  // namespace Engine
