/*
 * Describes a clip's playback settings to content and resolves volume and pitch, each either fixed
 * or drawn from its own range. The two switches are independent, so a clip can vary in pitch at a
 * fixed volume.
 */
#include "orvex/audio/AudioClipSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"

namespace Orvex {

void AudioClipSettings::Describe(Engine::Type<AudioClipSettings>& type) {
    using Self = AudioClipSettings;
    type.Field("clip", &Self::clip)
        .Field("overrideSettings", &Self::overrideSettings)
        .Field("randomizePitch", &Self::randomizePitch)
        .Field("pitch", &Self::pitch)
        .Field("minPitch", &Self::minPitch)
        .Field("maxPitch", &Self::maxPitch)
        .Field("randomizeVolume", &Self::randomizeVolume)
        .Field("volume", &Self::volume)
        .Field("minVolume", &Self::minVolume)
        .Field("maxVolume", &Self::maxVolume)
        .ShortForm(&Self::clip);
}

float AudioClipSettings::GetVolume() const {
    // The draw is not stored: with the default range one call may give 0.9 and the next 1.1.
    return randomizeVolume ? Engine::Random().Range(minVolume, maxVolume) : volume;
}

float AudioClipSettings::GetPitch() const {
    return randomizePitch ? Engine::Random().Range(minPitch, maxPitch) : pitch;
}

}  // namespace Orvex
