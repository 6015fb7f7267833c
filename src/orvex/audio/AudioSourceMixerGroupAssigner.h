#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Orvex {

/// Routes the audio source beside it to the sound manager's group of the same name, waiting a few frames for that
/// manager if need be.
class AudioSourceMixerGroupAssigner : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioSourceMixerGroupAssigner>& type);

    void AssignAudioSourceOutput();

private:
    void OnCreated() override;

    int maxTries = 3;
    int currentTries = 0;
    Engine::Ref<Engine::AudioSource> source;
};

}  // namespace Orvex
