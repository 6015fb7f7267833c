#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "orvex/audio/AudioClipSettings.h"

namespace Engine {
class AudioSource;
}

namespace Orvex {

/// Plays, stops and fades the audio source beside it, with an optional random clip, volume and pitch.
class AudioSourcePlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioSourcePlayer>& type);

    Engine::AudioSource& GetAudioSource();

    void Play();
    /// Over whatever is sounding.
    void PlayOneShot();
    void Stop();
    void Pause();
    void Resume();

    // Fades take seconds of scaled time, and each replaces the one before.
    void PlayFadeIn(float duration);
    void PlayFadeOut(float duration);
    void StopFadeIn(float duration);
    void StopFadeOut(float duration);
    /// Leaves the volume where the fade has got to.
    void CancelFade() { fadeTween.Kill(); }

    void SetAudioClip(Engine::AudioClip* audioClip);
    /// In seconds; 0 without a clip.
    float GetAudioClipDuration();
    bool GetAudioPlayingState();

private:
    void OnCreated() override { GetAudioSource(); }
    void OnEnabled() override;

    void ApplyClipSettings();
    float EffectiveVolume();
    void Fade(float from, float to, float duration);

    bool isForcePlay = true;  // Whether `Play` restarts a source that is playing.
    Engine::Ease fadeEase = Engine::DEFAULT_EASE;
    bool isPlayOnEnable = false;
    bool isRandomizedClips = false;
    std::vector<Engine::Ref<Engine::AudioClip>> clips;
    AudioClipSettings clipSettings;

    // Taken at first use, which may come before its object is first active.
    Engine::Ref<Engine::AudioSource> source;
    float defaultVolume = 1, defaultPitch = 1;
    Engine::Tween fadeTween;
};

}  // namespace Orvex
