#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "orvex/audio/AudioClipSettings.h"

namespace Engine {
class AudioSource;
}

namespace Orvex {

/// Plays one-shots again and again with pauses between them, for ambient detail such as a gull.
class IntervalAudioPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<IntervalAudioPlayer>& type);

    /// From a fresh list of clips, also when it is running.
    void StartIntervalAudio();
    void StopIntervalAudio() { intervalAudioRoutine.Stop(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { StopAllRoutines(); }

    void SetActiveCLip();
    const AudioClipSettings& GetAudioClip();
    void PlayOneShot(const AudioClipSettings& settings);
    float GetWaitInterval() const;
    Engine::Routine IntervalAudioRoutine();

    Engine::Ref<Engine::AudioSource> audiSource;  // The one beside it, unless content names another.
    bool randomizeInterval = false;
    float waitInterval = 3, minWaitInterval = 1, maxWaitInterval = 3;  // Seconds, from the end of a clip.
    bool playSoundOnStartInterval = false;
    bool startIntervalOnEnable = true;
    bool useMultipleClips = false;
    bool randomizeClips = false;
    AudioClipSettings defaultClipSettings;
    std::vector<AudioClipSettings> clipSettingsList;

    Engine::RoutineHandle intervalAudioRoutine;
    float defaultVolume = 1, defaultPitch = 1;
    std::vector<AudioClipSettings> activeClipList;
    size_t activeClipIndex = 0;
    Engine::Ref<Engine::AudioClip> activeClip;  // The last one played.
};

}  // namespace Orvex
