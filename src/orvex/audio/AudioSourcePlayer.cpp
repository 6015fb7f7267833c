/*
 * Plays and fades one audio source. `GetAudioSource` finds it on first use and records its volume
 * and pitch, which later serve as the fallback for the clip settings. `Play` and `PlayOneShot` go
 * through `ApplyClipSettings`; the fades leave clip and pitch alone and hand their volumes to
 * `Fade`, which keeps a single tween.
 */
#include "orvex/audio/AudioSourcePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"

namespace Orvex {

using namespace Engine;

ENGINE_REGISTER(AudioSourcePlayer);

void AudioSourcePlayer::Describe(Type<AudioSourcePlayer>& type) {
    using Self = AudioSourcePlayer;
    type.Field("isForcePlay", &Self::isForcePlay)
        .Field("fadeEase", &Self::fadeEase)
        .Field("isPlayOnEnable", &Self::isPlayOnEnable)
        .Field("isRandomizedClips", &Self::isRandomizedClips)
        .Field("clips", &Self::clips)
        .Field("clipSettings", &Self::clipSettings)
        .Action("Play", &Self::Play)
        .Action("PlayOneShot", &Self::PlayOneShot)
        .Action("Stop", &Self::Stop)
        .Action("Pause", &Self::Pause)
        .Action("Resume", &Self::Resume)
        .Action("PlayFadeIn", &Self::PlayFadeIn)
        .Action("PlayFadeOut", &Self::PlayFadeOut)
        .Action("StopFadeIn", &Self::StopFadeIn)
        .Action("StopFadeOut", &Self::StopFadeOut)
        .Action("SetAudioClip", &Self::SetAudioClip);
}

AudioSource& AudioSourcePlayer::GetAudioSource() {
    // The defaults are read together with the source, before this class changes either; read
    // later, they could hold a faded or randomised value.
    if (!source) {
        source = GetComponent<AudioSource>();
        defaultVolume = source->Volume();
        defaultPitch = source->Pitch();
    }
    return *source;
}

void AudioSourcePlayer::Play() {
    // With `isForcePlay` off, a source that is sounding is left wholly alone: no new clip, volume
    // or pitch is set.
    if (!isForcePlay && GetAudioPlayingState()) return;
    ApplyClipSettings();
    source->Play();
}

void AudioSourcePlayer::PlayOneShot() {
    ApplyClipSettings();
    // `ApplyClipSettings` has put its random pick on the source, so the source's own clip is the
    // right one here.
    source->PlayOneShot(source->Clip());
}

void AudioSourcePlayer::Stop() {
    GetAudioSource().Stop();
}

void AudioSourcePlayer::Pause() {
    GetAudioSource().Pause();
}

void AudioSourcePlayer::Resume() {
    GetAudioSource().Resume();
}

void AudioSourcePlayer::PlayFadeIn(float duration) {
    GetAudioSource().Play();
    Fade(0, EffectiveVolume(), duration);
}

void AudioSourcePlayer::PlayFadeOut(float duration) {
    GetAudioSource().Play();
    Fade(EffectiveVolume(), 0, duration);
}

void AudioSourcePlayer::StopFadeIn(float duration) {
    Fade(0, EffectiveVolume(), duration);
    fadeTween.OnComplete({this, &AudioSourcePlayer::Stop});
}

void AudioSourcePlayer::StopFadeOut(float duration) {
    // Starts from the present volume, not the effective one, so a half-faded source does not jump
    // up before it falls.
    Fade(GetAudioSource().Volume(), 0, duration);
    // Attached after `Fade`, because that call replaces the tween.
    fadeTween.OnComplete({this, &AudioSourcePlayer::Stop});
}

void AudioSourcePlayer::SetAudioClip(AudioClip* audioClip) {
    GetAudioSource().SetClip(audioClip);
}

float AudioSourcePlayer::GetAudioClipDuration() {
    const AudioClip* clip = GetAudioSource().Clip();
    return clip ? clip->Length() : 0;
}

bool AudioSourcePlayer::GetAudioPlayingState() {
    return GetAudioSource().IsPlaying();
}

void AudioSourcePlayer::OnEnabled() {
    if (isPlayOnEnable) Play();
}

void AudioSourcePlayer::ApplyClipSettings() {
    GetAudioSource().SetVolume(EffectiveVolume());
    source->SetPitch(clipSettings.PitchOr(defaultPitch));
    // With an empty list the source keeps the clip it has.
    if (isRandomizedClips && !clips.empty()) source->SetClip(Random().Pick(clips).Get());
}

float AudioSourcePlayer::EffectiveVolume() {
    // Called for its side effect: `defaultVolume` is not the source's own until the source has
    // been found.
    GetAudioSource();
    return clipSettings.VolumeOr(defaultVolume);
}

void AudioSourcePlayer::Fade(float from, float to, float duration) {
    CancelFade();
    // `source` is used unchecked here, so a caller must have reached `GetAudioSource` first,
    // directly or through `EffectiveVolume`.
    source->SetVolume(from);
    fadeTween = Tweens::Value(from, to, duration, {source.Get(), &AudioSource::SetVolume}).SetEase(fadeEase);
}

}  // namespace Orvex
