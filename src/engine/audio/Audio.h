#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace Engine {

class AudioDevice;

/// The service that plays every voice. With no sound device, or in a headless run, nothing is decoded: voices advance
/// and end by the unscaled clock alone.
class Audio : public Tracked {
public:
    static constexpr int MIX_RATE = 44100;

    Audio();
    ~Audio() override;

    /// The clip need not outlive the call. Throws if its file cannot be read.
    Ref<Voice> Play(const AudioClip& clip, const VoiceSettings& settings, std::int64_t fromSample = 0);
    /// Does nothing for a voice that has ended.
    void Stop(const Ref<Voice>& voice);

    /// Stops everything, and from now on mixes each frame's sound into memory in place of any device.
    void MixIntoMemory();
    /// What was mixed into memory in the last frame: left and right by turns, at `MIX_RATE`.
    const std::vector<float>& LastMix() const { return lastMix; }

private:
    void Advance();

    std::unique_ptr<AudioDevice> device;
    std::vector<std::unique_ptr<Voice>> voices;  // After the device, which must outlive them.
    std::vector<float> lastMix;
};

}  // namespace Engine
