/*
 * Turns a component's settings into voices of the Audio service. One voice plays the source's own
 * clip, and a list holds the one-shots. Both are references that become null when Audio destroys
 * the voice, so they are tested before use. Setters store the value and then pass it on to the
 * voices under way, while a jump or a new output replaces the main voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("output", &AudioSource::output)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playWhenEnabled", &AudioSource::playWhenEnabled)
        .Action("Play", &AudioSource::Play)
        .Action("PlayOneShot", &AudioSource::PlayOneShot)
        .Action("Pause", &AudioSource::Pause)
        .Action("Resume", &AudioSource::Resume)
        .Action("Stop", &AudioSource::Stop)
        .Action("SetClip", &AudioSource::SetClip)
        .Action("SetVolume", &AudioSource::SetVolume)
        .Action("SetMute", &AudioSource::SetMute);
}

void AudioSource::Play() {
    if (clip && IsActiveAndEnabled()) StartVoice(0, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    VoiceSettings settings = Settings(false);
    // A looping one-shot would not end by itself, so the source's own loop setting is dropped.
    settings.loop = false;
    // Forgets the one-shots that have ended, which keeps the list from growing with each call.
    std::erase(oneShots, nullptr);
    oneShots.push_back(Service<Audio>().Play(*oneShot, settings));
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

void AudioSource::Stop() {
    StopVoice();
    for (const Ref<Voice>& oneShot : oneShots) Service<Audio>().Stop(oneShot);
    oneShots.clear();
}

void AudioSource::SetSamplePosition(std::int64_t sample) {
    // There is no seeking in a voice: a new one starts at the sample, paused if the old one was.
    if (voice && sample != voice->Position()) StartVoice(sample, voice->settings.paused);
}

void AudioSource::SetClip(AudioClip* newClip) {
    // Setting the same clip again leaves it playing.
    if (clip == newClip) return;
    StopVoice();
    clip = newClip;
    restingPosition = 0;
}

void AudioSource::SetOutput(MixerGroup* group) {
    if (output == group) return;
    output = group;
    // A restart at the same sample, because a voice takes its group's filters only when it starts.
    if (voice) StartVoice(voice->Position(), voice->settings.paused);
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    UpdateVoices();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = newPitch;
    UpdateVoices();
}

void AudioSource::SetLoop(bool shouldLoop) {
    loop = shouldLoop;
    UpdateVoices();
}

void AudioSource::SetMute(bool shouldMute) {
    mute = shouldMute;
    UpdateVoices();
}

void AudioSource::OnEnabled() {
    if (playWhenEnabled) Play();
}

VoiceSettings AudioSource::Settings(bool paused) const {
    return {.output = output.Get(), .volume = mute ? 0 : volume, .pitch = pitch, .loop = loop, .paused = paused};
}

// The clip must be set. Callers pass the old voice's position and pause state by value, so they
// survive its destruction here.
void AudioSource::StartVoice(std::int64_t fromSample, bool paused) {
    StopVoice();
    // Overrides what StopVoice has just stored, so that SamplePosition gives 0 once the new voice
    // ends by itself.
    restingPosition = 0;
    voice = Service<Audio>().Play(*clip, Settings(paused), fromSample);
}

void AudioSource::StopVoice() {
    if (!voice) return;
    // Read before the stop, which destroys the voice.
    restingPosition = voice->Position();
    Service<Audio>().Stop(voice);
}

void AudioSource::SetPaused(bool paused) {
    if (voice) voice->settings.paused = paused;
    for (const Ref<Voice>& oneShot : oneShots) {
        if (oneShot) oneShot->settings.paused = paused;
    }
}

void AudioSource::UpdateVoices() {
    // The pause belongs to the voice and not to the source's fields, so it is carried over.
    if (voice) voice->settings = Settings(voice->settings.paused);
    for (const Ref<Voice>& oneShot : oneShots) {
        // Only the volume is passed on: pitch, group and the lack of a loop stay as the one-shot
        // started.
        if (oneShot) oneShot->settings.volume = mute ? 0 : volume;
    }
}

}  // namespace Engine
