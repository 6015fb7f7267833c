/*
 * Plays clips as one-shots in an endless routine that waits out the last clip and then a pause.
 * `StartIntervalAudio` builds a working list, may play an entry at once, and starts the routine,
 * which then takes the entries in turn. List, index and last clip are shared state, so a restart
 * stops the old routine before it renews them.
 */
#include "orvex/audio/IntervalAudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/ExtensionMethods.h"

namespace Orvex {

using namespace Engine;

ENGINE_REGISTER(IntervalAudioPlayer);

void IntervalAudioPlayer::Describe(Type<IntervalAudioPlayer>& type) {
    using Self = IntervalAudioPlayer;
    type.Field("audiSource", &Self::audiSource)
        .Field("randomizeInterval", &Self::randomizeInterval)
        .Field("waitInterval", &Self::waitInterval)
        .Field("minWaitInterval", &Self::minWaitInterval)
        .Field("maxWaitInterval", &Self::maxWaitInterval)
        .Field("playSoundOnStartInterval", &Self::playSoundOnStartInterval)
        .Field("startIntervalOnEnable", &Self::startIntervalOnEnable)
        .Field("useMultipleClips", &Self::useMultipleClips)
        .Field("randomizeClips", &Self::randomizeClips)
        .Field("defaultClipSettings", &Self::defaultClipSettings)
        .Field("clipSettingsList", &Self::clipSettingsList)
        .Action("StartIntervalAudio", &Self::StartIntervalAudio)
        .Action("StopIntervalAudio", &Self::StopIntervalAudio);
}

void IntervalAudioPlayer::StartIntervalAudio() {
    if (!GetObject().IsActive()) {
        DebugManager::LogWarning(GetObject().Name() + " is not active in hierarchy. can't start interval audio",
                                 &GetObject());
        return;
    }
    StopIntervalAudio();
    SetActiveCLip();
    // `GetAudioClip` takes a remainder by the list's size, so an empty list must not reach it.
    if (activeClipList.empty()) return;
    // Playing now also sets `activeClip`, so the routine's first wait includes this clip's length.
    // Otherwise that wait is the pause alone, 3 seconds by default.
    if (playSoundOnStartInterval) PlayOneShot(GetAudioClip());
    intervalAudioRoutine = StartRoutine(IntervalAudioRoutine());
}

void IntervalAudioPlayer::OnCreated() {
    if (!audiSource) audiSource = GetComponent<AudioSource>();
    defaultVolume = audiSource->Volume();
    defaultPitch = audiSource->Pitch();
}

void IntervalAudioPlayer::OnEnabled() {
    if (startIntervalOnEnable) StartIntervalAudio();
}

void IntervalAudioPlayer::SetActiveCLip() {
    activeClip = nullptr;
    activeClipIndex = 0;
    // A copy, so that the shuffle leaves content's own order as it was.
    activeClipList = useMultipleClips ? clipSettingsList : std::vector{defaultClipSettings};
    // Shuffled once per start; the same order then repeats on each pass.
    if (randomizeClips) ExtensionMethods::Shuffle(activeClipList);
}

const AudioClipSettings& IntervalAudioPlayer::GetAudioClip() {
    // The index just grows and the remainder wraps it: with three clips, five calls give entries
    // 0, 1, 2, 0, 1.
    return activeClipList[activeClipIndex++ % activeClipList.size()];
}

void IntervalAudioPlayer::PlayOneShot(const AudioClipSettings& settings) {
    audiSource->SetVolume(settings.VolumeOr(defaultVolume));
    audiSource->SetPitch(settings.PitchOr(defaultPitch));
    audiSource->PlayOneShot(settings.clip.Get());
    activeClip = settings.clip;
}

float IntervalAudioPlayer::GetWaitInterval() const {
    return randomizeInterval ? Random().Range(minWaitInterval, maxWaitInterval) : waitInterval;
}

Routine IntervalAudioPlayer::IntervalAudioRoutine() {
    while (true) {
        // A one-shot does not hold up the routine, so the clip's length is part of the wait. After
        // a 2-second clip, a 3-second pause makes 5 seconds. The pause is drawn anew each round
        // when it is randomised.
        co_await Wait::Seconds((activeClip ? activeClip->Length() : 0) + GetWaitInterval());
        PlayOneShot(GetAudioClip());
    }
}

}  // namespace Orvex
