/*
 * Runs music, ambience, effects and voice, reached by static calls or event channels. Music uses
 * two sources, each paired with a mixer parameter: a request starts clips and sets flags, and
 * `OnUpdate` moves the levels until the fade or stop is done. Ambience levels fall in routines
 * when a location load is requested and rise in `OnUpdate` once a scene is ready. The static
 * `Play` methods need the instance that `OnCreated` publishes; the other static methods cope
 * without it.
 */
#include "orvex/audio/SoundManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "orvex/audio/MusicPlayerEventChannelSO.h"
#include "orvex/audio/SFXPlayerEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

using namespace Engine;

namespace {

constexpr float SILENT_LEVEL = 0.0001f;  // -80 dB
constexpr float MUSIC_FADE_RATE = 0.5f;  // level a second
constexpr Color RED{1, 0, 0, 1};

// The floor keeps `std::log10` away from 0, where it gives minus infinity. It also makes silence
// one exact value, which the fades can test with `==`.
float ClampLevel(float level) {
    return std::clamp(level, SILENT_LEVEL, 1.0f);
}

}  // namespace

ENGINE_REGISTER(SoundManager);

void SoundManager::Describe(Type<SoundManager>& type) {
    using Self = SoundManager;
    type.Required("audioMixer", &Self::audioMixer)
        .Required("sfxSource", &Self::sfxSource)
        .Required("voiceSource", &Self::voiceSource)
        .Required("newBgmSrc", &Self::newBgmSrc)
        .Required("lastBgmSrc", &Self::lastBgmSrc)
        .Required("newAmbSrc", &Self::newAmbSrc)
        .Required("lastAmbSrc", &Self::lastAmbSrc)
        .Required("musicPlayerEventChannelSO", &Self::musicPlayerEventChannelSO)
        .Required("sfxPlayerEventChannelSO", &Self::sfxPlayerEventChannelSO)
        .Required("stopSfxChannelSO", &Self::stopSfxChannelSO)
        .Required("loadLocationChannel", &Self::loadLocationChannel)
        .Required("sceneReadyChannel", &Self::sceneReadyChannel)
        .Field("defaultVoiceMixerGroup", &Self::defaultVoiceMixerGroup)
        .Field("ambienceFadeOutDuration", &Self::ambienceFadeOutDuration)
        .Field("ambienceFadeInRate", &Self::ambienceFadeInRate)
        .Field("ambienceContinentFadeInRate", &Self::ambienceContinentFadeInRate)
        .Field("lastBgmParam", &Self::lastBgmParam)
        .Field("newBgmParam", &Self::newBgmParam)
        .Field("ambienceParam", &Self::ambienceParam)
        .Field("ambienceContinentParam", &Self::ambienceContinentParam);
}

void SoundManager::PlayBGM(const Clip& bgm, bool isContinueLast) {
    That()->RequestBgm(bgm, isContinueLast);
}

void SoundManager::StopBgm() {
    // Just a request: the level sinks over the next updates. `currentBgm` keeps its clip, so
    // asking for the same track meanwhile can revive it.
    if (That()) That()->isStoppingBgm = true;
}

SoundManager::Clip SoundManager::CurrentBgm() {
    return That() ? That()->currentBgm : nullptr;
}

void SoundManager::PlaySfx(const Clip& sfx) {
    That()->RequestSfx(sfx);
}

void SoundManager::StopSfx() {
    sfxSource->Stop();
}

void SoundManager::PlayVoice(const Clip& voice, MixerGroup* customMixerGroup) {
    if (!voice) return;
    // Set for each voice, so that a custom group does not carry over to the next one.
    That()->voiceSource->SetOutput(customMixerGroup ? customMixerGroup : That()->defaultVoiceMixerGroup.Get());
    That()->voiceSource->PlayOneShot(voice.Get());
}

void SoundManager::MuteVoice(bool isMute) {
    if (That()) That()->voiceSource->SetMute(isMute);
}

void SoundManager::PlayAmb(const Clip& amb) {
    SoundManager& self = *That();
    // A sounding ambience is stopped and the roles swap, so the new clip starts on the other
    // source. `lastAmbSrc` then names the one that plays, which is what `StopAmb` relies on.
    if (self.lastAmbSrc->IsPlaying()) {
        self.lastAmbSrc->Stop();
        std::swap(self.lastAmbSrc, self.newAmbSrc);
    }
    self.lastAmbSrc->SetClip(amb.Get());
    self.lastAmbSrc->SetLoop(true);
    self.lastAmbSrc->SetVolume(1);
    self.lastAmbSrc->Play();
}

void SoundManager::StopAmb() {
    if (That()) That()->lastAmbSrc->Stop();
}

MixerGroup* SoundManager::TryGetMixerGroup(const std::string& groupName) {
    // A missing manager and an unknown name both give null, which `AudioSourceMixerGroupAssigner`
    // takes as a reason to try again.
    if (!That()) return nullptr;
    const auto group = That()->mixerGroups.find(groupName);
    return group == That()->mixerGroups.end() ? nullptr : group->second.Get();
}

Ref<SoundManager>& SoundManager::That() {
    // Returned by reference, so that `OnCreated` can write the instance into the slot that the
    // static methods read.
    return Service<Ref<SoundManager>>();
}

void SoundManager::OnCreated() {
    That() = this;
    // If two groups share a name, the later one wins.
    for (const Ref<MixerGroup>& group : audioMixer->Groups()) mixerGroups[group->Name()] = group;
    musicPlayerEventChannelSO->OnEventRaised.Add({this, &SoundManager::RequestBgm});
    sfxPlayerEventChannelSO->RegisterListener({this, &SoundManager::RequestSfx});
    stopSfxChannelSO->RegisterListener({this, &SoundManager::StopSfx});
    loadLocationChannel->OnLoadingRequested.Add({this, &SoundManager::FadeOutAmbience});
    sceneReadyChannel->RegisterListener({this, &SoundManager::FadeInAmbience});
    // Read before a fade here moves them; `UpdateAmbienceFadeIn` uses these decibel values as the
    // point to stop at.
    ambience.defaultVolume = audioMixer->GetParameter(ambienceParam);
    ambienceContinent.defaultVolume = audioMixer->GetParameter(ambienceContinentParam);
}

// Mirrors the registrations in `OnCreated`; a channel that outlives this object would otherwise
// still hold callbacks to it.
void SoundManager::OnDestroyed() {
    musicPlayerEventChannelSO->OnEventRaised.Remove({this, &SoundManager::RequestBgm});
    sfxPlayerEventChannelSO->RemoveListener({this, &SoundManager::RequestSfx});
    stopSfxChannelSO->RemoveListener({this, &SoundManager::StopSfx});
    loadLocationChannel->OnLoadingRequested.Remove({this, &SoundManager::FadeOutAmbience});
    sceneReadyChannel->RemoveListener({this, &SoundManager::FadeInAmbience});
}

void SoundManager::OnUpdate() {
    if (isStoppingBgm) {
        UpdateStop();
    } else if (isFadingBgm) {
        UpdateCrossFade();
    }
    UpdateAmbienceFadeIn(ambienceContinent, ambienceContinentParam, ambienceContinentFadeInRate);
    UpdateAmbienceFadeIn(ambience, ambienceParam, ambienceFadeInRate);
}

// The order of the tests matters. A track that is being stopped still plays, so revival is tried
// before the same-track test, which would let it fade away. The wanted track is on `newBgmSrc`
// during a cross-fade and on `lastBgmSrc` otherwise.
void SoundManager::RequestBgm(const Clip& bgm, bool isContinueLast) {
    if (!bgm) {
        DebugManager::Log("Playing empty bgm!", RED);
        isStoppingBgm = true;
    } else if (bgm == currentBgm && isStoppingBgm && (isFadingBgm ? newBgmSrc : lastBgmSrc)->IsPlaying()) {
        ReviveStoppingBgm();
    } else if (bgm == currentBgm && lastBgmSrc->IsPlaying()) {
        DebugManager::Log("playing same bgm " + currentBgm->Name());
    } else {
        StartCrossFade(bgm, isContinueLast);
    }
}

void SoundManager::StartCrossFade(const Clip& bgm, bool isContinueLast) {
    isStoppingBgm = false;
    if (isFadingBgm) FinishCrossFade();  // The track that was fading in becomes the one that fades out.
    isFadingBgm = true;
    // Stores where the outgoing clip has got to, for a later request with `isContinueLast`. This
    // must follow `FinishCrossFade`, which changes the source that `lastBgmSrc` names.
    if (lastBgmSrc->Clip()) bgmTimekeeper[lastBgmSrc->Clip()] = lastBgmSrc->SamplePosition();

    newBgmSrc->SetClip(bgm.Get());
    // The source itself stays at full volume; the fade works on the mixer parameter.
    newBgmSrc->SetVolume(1);
    newBgmSrc->Play();
    // For a clip with no stored position, `[]` inserts a zero, so it starts from the beginning.
    newBgmSrc->SetSamplePosition(isContinueLast ? bgmTimekeeper[bgm.Get()] : 0);
    currentBgm = bgm;
}

// As the second half of a cross-fade from silence, so that it rises from the level it has sunk to.
void SoundManager::ReviveStoppingBgm() {
    // Outside a cross-fade the sinking track is on the outgoing side; the swap moves it to the
    // side that `UpdateCrossFade` raises.
    if (!isFadingBgm) SwapBgmRoles();
    isStoppingBgm = false;
    isFadingBgm = true;
    lastBgmSrc->Stop();
    // `UpdateCrossFade` derives the incoming level from the outgoing one, so the silent side gets
    // the complement. A track that has sunk to 0.3 sets it to 0.7, and climbs from 0.3 as that
    // falls, in about 1.4 seconds.
    SetLevel(lastBgmParam, 1 - Level(newBgmParam));
}

void SoundManager::UpdateCrossFade() {
    const float outgoing = LowerMusic(lastBgmParam);
    SetLevel(newBgmParam, 1 - outgoing);
    // The exact comparison works because `LowerMusic` returns the clamped level, not one converted
    // back from decibels.
    if (outgoing == SILENT_LEVEL) FinishCrossFade();
}

// A stop in the middle of a cross-fade takes both tracks down.
void SoundManager::UpdateStop() {
    // Lowered on a line of its own because `||` short-circuits: on its right side, this track
    // would not start to sink until the other was silent.
    const float incoming = isFadingBgm ? LowerMusic(newBgmParam) : SILENT_LEVEL;
    if (LowerMusic(lastBgmParam) != SILENT_LEVEL || incoming != SILENT_LEVEL) return;
    // Stops the outgoing source and swaps the roles, so that the stop below reaches the other one.
    if (isFadingBgm) FinishCrossFade();
    isStoppingBgm = false;
    lastBgmSrc->Stop();
}

void SoundManager::FinishCrossFade() {
    isFadingBgm = false;
    SetLevel(lastBgmParam, SILENT_LEVEL);
    lastBgmSrc->Stop();
    // Last, because the lines above act on the outgoing track. From here `lastBgmSrc` names the
    // track that is heard.
    SwapBgmRoles();
}

// A source and its parameter must move together, or a fade would turn down the wrong track.
void SoundManager::SwapBgmRoles() {
    std::swap(lastBgmSrc, newBgmSrc);
    std::swap(lastBgmParam, newBgmParam);
}

float SoundManager::LowerMusic(const std::string& parameter) {
    // Starts from the level the mixer holds now, so a stop or a new fade continues from wherever
    // the last one left off.
    const float level = ClampLevel(Level(parameter) - MUSIC_FADE_RATE * Time::Delta());
    SetLevel(parameter, level);
    return level;
}

void SoundManager::RequestSfx(const Clip& sfx) {
    sfxSource->PlayOneShot(sfx.Get());
}

void SoundManager::FadeOutAmbience(const SceneLoadRequest&) {
    StopAmbienceRoutine();
    // Otherwise `OnUpdate` would go on raising the levels that the routines lower.
    ambience.isFadingIn = ambienceContinent.isFadingIn = false;
    ambience.fadeOutRoutine = StartRoutine(SetMixerVolume(ambienceParam, ambienceFadeOutDuration, 0));
    ambienceContinent.fadeOutRoutine = StartRoutine(SetMixerVolume(ambienceContinentParam, ambienceFadeOutDuration, 0));
}

void SoundManager::FadeInAmbience() {
    StopAmbienceRoutine();
    ambience.isFadingIn = ambienceContinent.isFadingIn = true;
    // `baseLevel` is the complement of the level heard, so 1 restarts the rise from silence,
    // however far the fade-out had got.
    ambience.baseLevel = ambienceContinent.baseLevel = 1;
}

void SoundManager::StopAmbienceRoutine() {
    ambience.fadeOutRoutine.Stop();
    ambienceContinent.fadeOutRoutine.Stop();
}

void SoundManager::UpdateAmbienceFadeIn(AmbienceFade& fade, const std::string& parameter, float rate) {
    if (!fade.isFadingIn) return;
    fade.baseLevel = ClampLevel(fade.baseLevel - rate * Time::Delta());
    // At a rate of 0.5, half a second takes `baseLevel` from 1 to 0.75 and the level to 0.25,
    // about -12 dB.
    SetLevel(parameter, 1 - fade.baseLevel);
    // The level never quite reaches 1, so a default of 0 dB ends only by the second test.
    fade.isFadingIn = audioMixer->GetParameter(parameter) < fade.defaultVolume && fade.baseLevel != SILENT_LEVEL;
}

// The name is taken by value, so the coroutine has its own copy across each `co_await`.
Routine SoundManager::SetMixerVolume(std::string exposedParam, float duration, float targetVolume) {
    const float start = Level(exposedParam), target = ClampLevel(targetVolume);
    // Seconds that have passed, not a count: the fade ends on whichever frame reaches the duration.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float time = Time::Delta(); time < duration; time += Time::Delta()) {
        SetLevel(exposedParam, Lerp(start, target, time / duration));
        co_await Wait::NextFrame();
    }
    // The loop ends short of the target, so it is set exactly here. With a duration of 0 this is
    // the only step.
    SetLevel(exposedParam, target);
}

// The mixer holds decibels while the fades count in linear levels: -20 dB reads as 0.1.
float SoundManager::Level(const std::string& parameter) const {
    return std::pow(10.0f, audioMixer->GetParameter(parameter) / 20);
}

// The inverse of `Level`, within the clamped range: 0.5 becomes about -6 dB, and 0 becomes -80 dB.
void SoundManager::SetLevel(const std::string& parameter, float level) {
    audioMixer->SetParameter(parameter, 20 * std::log10(ClampLevel(level)));
}

}  // namespace Orvex
