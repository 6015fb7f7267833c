/*
 * Plays a clip straight through the Audio service, which owns the voice, with a slightly random
 * pitch and no more than once a frame.
 */
#include "engine/audio/SoundEffect.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(SoundEffect);

void SoundEffect::Describe(Type<SoundEffect>& type) {
    type.Required("clip", &SoundEffect::clip)
        .Required("output", &SoundEffect::output)
        .Field("volume", &SoundEffect::volume)
        .Field("pitchSpread", &SoundEffect::pitchSpread)
        .Action("Play", &SoundEffect::Play);
}

void SoundEffect::Play() {
    // The exchange notes this frame and gives back the last one played; if they are equal, the
    // effect has already sounded. Without a clip the frame is not noted.
    if (!clip || std::exchange(lastFramePlayed, Time::Frame()) == Time::Frame()) return;
    // A spread of 0.1 gives pitches from 0.9 to 1.1.
    const float pitch = 1 + variation.Range(-pitchSpread, pitchSpread);
    Service<Audio>().Play(*clip, {.output = output.Get(), .volume = volume, .pitch = pitch});
}

}  // namespace Engine
