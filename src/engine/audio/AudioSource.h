#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it, in real time even while the game is paused. Disabling it stops
/// them all, and while it is disabled it starts nothing.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// From the start of the clip, also when it is playing or paused. Nothing without a clip.
    void Play();
    /// Over whatever is sounding. It keeps the pitch it starts with, and follows the source's volume. Nothing for none.
    void PlayOneShot(const AudioClip* oneShot);

    // These three act on the one-shots too.
    void Pause();
    void Resume();
    void Stop();

    /// Whether its own clip is under way and not paused.
    bool IsPlaying() const { return voice && !voice->settings.paused; }
    /// Where its clip is, or was when it was stopped.
    std::int64_t SamplePosition() const { return voice ? voice->Position() : restingPosition; }
    /// Jumps within a clip that is playing or paused.
    void SetSamplePosition(std::int64_t sample);

    AudioClip* Clip() const { return clip.Get(); }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClip* newClip);
    /// None means straight to the speakers.
    MixerGroup* Output() const { return output.Get(); }
    /// One-shots under way keep the group that they started in.
    void SetOutput(MixerGroup* group);

    /// Linear.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);
    bool IsLooping() const { return loop; }
    void SetLoop(bool shouldLoop);
    bool IsMuted() const { return mute; }
    void SetMute(bool shouldMute);

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    VoiceSettings Settings(bool paused) const;
    void StartVoice(std::int64_t fromSample, bool paused);
    void StopVoice();
    void SetPaused(bool paused);
    void UpdateVoices();

    Ref<AudioClip> clip;
    Ref<MixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playWhenEnabled = false;

    Ref<Voice> voice;
    std::vector<Ref<Voice>> oneShots;
    std::int64_t restingPosition = 0;
};

}  // namespace Engine
