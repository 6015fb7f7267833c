#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class MixerGroup;
}  // namespace Engine

namespace Orvex {

class MusicPlayerEventChannelSO;
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;
class SFXPlayerEventChannelSO;
class VoidEventChannelSO;
struct SceneLoadRequest;

/// The audio hub of the persistent scene. It cross-fades music and remembers where each track was left, fades the
/// ambience around changes of location, and plays one-shots. All its fades run in scaled time, on the linear level.
class SoundManager : public Engine::Component {
public:
    using Clip = Engine::Ref<Engine::AudioClip>;

    static void Describe(Engine::Type<SoundManager>& type);

    // Music. Playing anything needs a living manager; stopping and muting do not.
    /// No clip means silence. With `isContinueLast` the track goes on from where it was last left.
    static void PlayBGM(const Clip& bgm, bool isContinueLast = true);
    static void StopBgm();
    /// The track last started, even if it has since been stopped.
    static Clip CurrentBgm();

    static void PlaySfx(const Clip& sfx);
    /// Cuts every effect that is still sounding.
    void StopSfx();
    static void PlayVoice(const Clip& voice, Engine::MixerGroup* customMixerGroup = nullptr);
    static void MuteVoice(bool isMute);
    /// Loops the clip in place of the one before.
    static void PlayAmb(const Clip& amb);
    static void StopAmb();

    /// None without a manager, or for a name that its mixer lacks.
    static Engine::MixerGroup* TryGetMixerGroup(const std::string& groupName);

private:
    /// One of the two ambience parameters on its way down or back up.
    struct AmbienceFade {
        float defaultVolume = 0;  // Decibels, as the mixer has it: where the fade-in stops.
        bool isFadingIn = false;
        float baseLevel = 1;  // What the fade-in still lacks of full level.
        Engine::RoutineHandle fadeOutRoutine;
    };

    static Engine::Ref<SoundManager>& That();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

    void RequestBgm(const Clip& bgm, bool isContinueLast);
    void StartCrossFade(const Clip& bgm, bool isContinueLast);
    void ReviveStoppingBgm();
    void UpdateCrossFade();
    void UpdateStop();
    void FinishCrossFade();
    void SwapBgmRoles();
    float LowerMusic(const std::string& parameter);
    void RequestSfx(const Clip& sfx);

    void FadeOutAmbience(const SceneLoadRequest&);
    void FadeInAmbience();
    void StopAmbienceRoutine();
    void UpdateAmbienceFadeIn(AmbienceFade& fade, const std::string& parameter, float rate);
    Engine::Routine SetMixerVolume(std::string exposedParam, float duration, float targetVolume);

    float Level(const std::string& parameter) const;
    void SetLevel(const std::string& parameter, float level);

    Engine::Ref<Engine::AudioMixer> audioMixer;
    Engine::Ref<Engine::AudioSource> sfxSource, voiceSource;
    Engine::Ref<Engine::MixerGroup> defaultVoiceMixerGroup;
    std::map<std::string, Engine::Ref<Engine::MixerGroup>> mixerGroups;

    Engine::Ref<MusicPlayerEventChannelSO> musicPlayerEventChannelSO;
    Engine::Ref<SFXPlayerEventChannelSO> sfxPlayerEventChannelSO;
    Engine::Ref<VoidEventChannelSO> stopSfxChannelSO;
    Engine::Ref<SceneLoadRequestEventChannelSO> loadLocationChannel;
    Engine::Ref<SceneDataEventChannelSO> sceneReadyChannel;

    // "Last" is playing or fading out, "new" fades in next. A source and its parameter always swap together.
    Engine::Ref<Engine::AudioSource> lastBgmSrc, newBgmSrc;
    std::string lastBgmParam = "LastMusicVol", newBgmParam = "NewMusicVol";
    Clip currentBgm;
    std::map<const Engine::AudioClip*, std::int64_t> bgmTimekeeper;  // samples
    bool isFadingBgm = false;
    bool isStoppingBgm = false;

    Engine::Ref<Engine::AudioSource> lastAmbSrc, newAmbSrc;
    std::string ambienceParam = "AmbienceVol", ambienceContinentParam = "AmbienceContinentVol";
    float ambienceFadeOutDuration = 0.5f;                                 // seconds
    float ambienceFadeInRate = 0.5f, ambienceContinentFadeInRate = 0.5f;  // level a second
    AmbienceFade ambience, ambienceContinent;
};

}  // namespace Orvex
