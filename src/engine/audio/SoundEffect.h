#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Random.h"

namespace Engine {

class AudioClip;
class MixerGroup;

/// A sound that any wired event can play, with no source of its own. It plays to its end, whatever becomes of the
/// scene.
class SoundEffect : public Asset {
public:
    static void Describe(Type<SoundEffect>& type);

    /// Overlaps earlier playings, but sounds once a frame at most: ten notes that land together are not ten times as
    /// loud.
    void Play();

private:
    Ref<AudioClip> clip;
    Ref<MixerGroup> output;
    float volume = 1;
    float pitchSpread = 0;  // The pitch is 1, give or take this much.

    RandomGenerator variation{0};  // Its own, so that adding a sound never changes the course of a game.
    std::int64_t lastFramePlayed = -1;
};

}  // namespace Engine
