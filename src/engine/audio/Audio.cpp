/*
 * Owns the playing voices and moves them on once a frame, in the media phase. Play asks the device
 * for a voice and falls back to one that merely counts time, so callers get a voice that advances
 * and ends either way. A voice leaves the list when its Advance returns false or when it is
 * stopped, which destroys it.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/device/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Keeps time, and nothing else.
class SilentVoice final : public Voice {
public:
    SilentVoice(const AudioClip& clip, std::int64_t fromSample)
        : sampleRate(clip.SampleRate()),
          length(static_cast<double>(clip.SampleCount())),
          position(static_cast<double>(fromSample)) {}

    std::int64_t Position() const override { return static_cast<std::int64_t>(position); }

    bool Advance(float seconds) override {
        // Half a second at pitch 2 and 44100 Hz moves on by 44100 samples; a double keeps the
        // fractions between frames.
        if (!settings.paused) position += seconds * Speed() * sampleRate;
        // Keeps the overshoot: position 1010 in a clip of 1000 samples becomes 10.
        if (settings.loop) position = std::fmod(position, length);
        return position < length;
    }

private:
    double sampleRate;
    double length;
    double position;
};

}  // namespace

Audio::Audio() : device(App().Options().headless ? nullptr : AudioDevice::OpenSpeakers()) {
    App().During(FramePhase::Media).Add({this, &Audio::Advance});
}

// Defined here because the header only declares AudioDevice, and destroying it needs the full
// type.
Audio::~Audio() = default;

Ref<Voice> Audio::Play(const AudioClip& clip, const VoiceSettings& settings, std::int64_t fromSample) {
    fromSample = std::clamp<std::int64_t>(fromSample, 0, clip.SampleCount() - 1);
    std::unique_ptr<Voice> voice = device ? device->NewVoice(clip, settings.output, fromSample) : nullptr;
    if (!voice) voice = std::make_unique<SilentVoice>(clip, fromSample);
    // Set before the first Advance, which is what starts a device voice.
    voice->settings = settings;
    return voices.emplace_back(std::move(voice)).get();
}

void Audio::Stop(const Ref<Voice>& voice) {
    std::erase_if(voices, [stopped = voice.Get()](const auto& playing) { return playing.get() == stopped; });
}

void Audio::MixIntoMemory() {
    // Voices go before the device they play on. The old device must then be closed before the new
    // one opens, as its destructor clears the current OpenAL context.
    voices.clear();
    device = nullptr;
    device = AudioDevice::OpenMemory(MIX_RATE);
}

void Audio::Advance() {
    const float seconds = Time::UnscaledDelta();
    std::erase_if(voices, [seconds](const auto& voice) { return !voice->Advance(seconds); });
    // Mixed after the voices advance, so this frame's settings are heard in it. A frame of 1/60
    // second gives 735 samples per channel.
    if (device && device->MixesIntoMemory()) device->Mix(std::lround(seconds * MIX_RATE), lastMix);
}

}  // namespace Engine
