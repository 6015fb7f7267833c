#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AudioSource;
}

namespace Orvex {

/// Fades the audio source beside it out, and back in to the volume that it started with.
class AudioSourceFader : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioSourceFader>& type);

    /// Over seconds of scaled time. Each replaces the fade before.
    void FadeIn(float duration);
    void FadeOut(float duration);

private:
    void OnCreated() override { Initialize(); }
    void OnUpdate() override;

    void Initialize();
    void FadeTo(float target, float duration);

    Engine::Ease ease = Engine::Ease::OutSine;
    // Content can start it on a steady fade, with no tween.
    bool isFadeIn = false, isFadeOut = false;

    Engine::Ref<Engine::AudioSource> audioSource;
    float volume = 1;
    Engine::Tween fadeTween;
};

}  // namespace Orvex
