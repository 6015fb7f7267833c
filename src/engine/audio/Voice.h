#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Ref.h"

namespace Engine {

class AudioClip;
class MixerGroup;

/// How a voice sounds. Changes are heard from the end of the frame.
struct VoiceSettings {
    /// None means straight to the speakers. A group's filters are taken only when the voice starts.
    const MixerGroup* output = nullptr;
    float volume = 1;
    /// The speed: 2 is an octave higher and half as long.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// One playing of a clip. `Audio` owns it and destroys it when it ends or is stopped, so a `Ref` to it tells whether it
/// still sounds.
class Voice : public Tracked {
public:
    /// The sample being played, counted per channel from the start of the clip.
    virtual std::int64_t Position() const = 0;
    /// Moves on by a frame of real time. False once it has ended.
    virtual bool Advance(float seconds) = 0;

    VoiceSettings settings;

protected:
    /// The pitch, within what can be played.
    float Speed() const { return std::clamp(settings.pitch, 0.01f, 8.0f); }
};

}  // namespace Engine
