/*
 * Moves an audio source's volume in two ways: by a tween of a given length, or by a steady step in
 * each update while a flag is set. Both write to the same source and take the volume captured by
 * `Initialize` as full.
 */
#include "orvex/audio/AudioSourceFader.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"

namespace Orvex {

using namespace Engine;

namespace {

constexpr float STEADY_FADE_RATE = 0.5f;  // volume a second

}  // namespace

ENGINE_REGISTER(AudioSourceFader);

void AudioSourceFader::Describe(Type<AudioSourceFader>& type) {
    type.Field("ease", &AudioSourceFader::ease)
        .Field("isFadeIn", &AudioSourceFader::isFadeIn)
        .Field("isFadeOut", &AudioSourceFader::isFadeOut)
        .Action("FadeIn", &AudioSourceFader::FadeIn)
        .Action("FadeOut", &AudioSourceFader::FadeOut);
}

void AudioSourceFader::FadeIn(float duration) {
    Initialize();
    FadeTo(volume, duration);
}

void AudioSourceFader::FadeOut(float duration) {
    Initialize();
    FadeTo(0, duration);
}

void AudioSourceFader::OnUpdate() {
    const float step = STEADY_FADE_RATE * Time::Delta();
    if (isFadeIn) {
        audioSource->SetVolume(std::min(audioSource->Volume() + step, volume));
        // The flag clears itself at the target. A rise from 0 to 1 takes two seconds.
        isFadeIn = audioSource->Volume() < volume;
    }
    if (isFadeOut) {
        audioSource->SetVolume(std::max(audioSource->Volume() - step, 0.0f));
        isFadeOut = audioSource->Volume() > 0;
    }
}

void AudioSourceFader::Initialize() {
    // The volume is captured once, before a fade here has changed it; a later reading could take a
    // half-faded level for the full one.
    if (audioSource) return;
    audioSource = GetComponent<AudioSource>();
    volume = audioSource->Volume();
}

void AudioSourceFader::FadeTo(float target, float duration) {
    // Two live tweens would both write the volume, so the old one goes first.
    fadeTween.Kill();
    fadeTween =
        Tweens::Property(*audioSource, &AudioSource::Volume, &AudioSource::SetVolume, target, duration).SetEase(ease);
}

}  // namespace Orvex
