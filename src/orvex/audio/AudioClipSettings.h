#pragma once

#include "engine/content/Asset.h"

namespace Engine {
class AudioClip;
}

namespace Orvex {

/// A clip, and how loud and how high to play it. Content may give just the clip.
struct AudioClipSettings {
    static void Describe(Engine::Type<AudioClipSettings>& type);

    /// Each call draws afresh where the value is randomised.
    float GetVolume() const;
    float GetPitch() const;
    /// The source's own value, unless these settings override it.
    float VolumeOr(float defaultVolume) const { return overrideSettings ? GetVolume() : defaultVolume; }
    float PitchOr(float defaultPitch) const { return overrideSettings ? GetPitch() : defaultPitch; }

    Engine::Ref<Engine::AudioClip> clip;
    bool overrideSettings = false;
    bool randomizePitch = false;
    float pitch = 1, minPitch = 0.8f, maxPitch = 1.2f;
    bool randomizeVolume = false;
    float volume = 1, minVolume = 0.8f, maxVolume = 1.2f;
};

}  // namespace Orvex
