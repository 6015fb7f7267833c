/*
 * Plays music, voices and ambience through the sound manager, and single sources through their own
 * components, then lets time pass and measures the result. Music is judged by the gain of the
 * group its source plays into, ambience by a mixer parameter, voices by the mixed sound itself.
 * Most checks fall in the middle of a fade or just after one, so the seconds passed to each call
 * matter.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "orvex/audio/AudioSourceFader.h"
#include "orvex/audio/AudioSourcePlayer.h"
#include "orvex/audio/SoundManager.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "support/GameTest.h"
#include "support/Listening.h"

namespace Orvex {
namespace {

using namespace Engine;

class SoundManagerTest : public Testing::GameTest {
protected:
    SoundManagerTest() { LoadScene("- template: managers/sound"); }

    // Looks a source up by its clip, since a test need not know which source the manager has
    // picked. A source that has stopped does not count, so the result is null once a track has
    // faded out and ended.
    static AudioSource* SourceOf(const AudioClip* clip) {
        for (AudioSource* source : AllScenes().FindComponents<AudioSource>()) {
            if (source->Clip() == clip && source->IsPlaying()) return source;
        }
        return nullptr;
    }
    // A clip that no source is playing counts as silent, so a track that was stopped and one that
    // has sunk to nothing both give 0.
    static float LevelOf(const AudioClip* clip) { return SourceOf(clip) ? SourceOf(clip)->Output()->Gain() : 0; }
    // The clip must be playing, as its source is used without a check. The position is in samples,
    // hence the division by the clip's rate.
    static float SecondsInto(const AudioClip* clip) {
        return static_cast<float>(SourceOf(clip)->SamplePosition()) / clip->SampleRate();
    }
    void Play(AudioClip* clip, float seconds, bool isContinueLast = true) {
        SoundManager::PlayBGM(clip, isContinueLast);
        RunSeconds(seconds);
    }

    AudioClip* title = &Asset<AudioClip>("music/title");
    AudioClip* diary = &Asset<AudioClip>("music/diary");
};

TEST_F(SoundManagerTest, CrossFadesInTwoSecondsAndResumesATrackWhereItWasLeft) {
    Play(title, 5);
    // Asking for the track that is already playing must not start it over, or the position checked
    // below would not be 5.
    Play(title, 0);
    Play(diary, 0.5f);
    // Half a second of a two-second fade is a quarter of the way: 0.75 and 0.25. The next 1.6
    // seconds take it past its end.
    EXPECT_NEAR(LevelOf(title), 0.75f, 0.01f);
    EXPECT_NEAR(LevelOf(diary), 0.25f, 0.01f);
    RunSeconds(1.6f);
    EXPECT_EQ(LevelOf(title), 0);

    Play(title, 0);
    // The track comes back at 5 seconds, where the other was asked for, and not near 7, where its
    // fade-out ended.
    EXPECT_NEAR(SecondsInto(title), 5, 0.05f);
    Play(diary, 0, false);
    EXPECT_EQ(SecondsInto(diary), 0);
}

TEST_F(SoundManagerTest, AStopInACrossFadeEndsInSilence) {
    Play(title, 3);
    // The stop comes at 1.5 of the 2 seconds, while both tracks can still be heard, so it has to
    // bring down two sources.
    Play(diary, 1.5f);
    SoundManager::StopBgm();
    RunSeconds(2);
    EXPECT_EQ(LevelOf(title) + LevelOf(diary), 0);
}

TEST_F(SoundManagerTest, ATrackThatIsBeingStoppedComesBackFromWhereItHasSunkTo) {
    // The first pass stops a track that has fully risen, the second one that is still rising
    // against the other. A null clip asks for silence.
    for (const float secondsBeforeStop : {3.0f, 1.5f}) {
        AudioClip* track = secondsBeforeStop > 2 ? title : diary;
        Play(track, secondsBeforeStop);
        Play(nullptr, 1);
        const float sunkTo = LevelOf(track);
        // One frame after its return the level must be close to where it was. A fade restarted
        // from 0 or from 1 would jump away from it.
        Play(track, FRAME);
        EXPECT_NEAR(LevelOf(track), sunkTo, 0.02f);
        RunSeconds(3);
        EXPECT_NEAR(LevelOf(track), 1, 0.01f);
    }
}

TEST_F(SoundManagerTest, AmbienceFadesOutForALocationEvenInMidRiseAndStaysFiniteWhilePaused) {
    const auto ambience = [] { return Asset<AudioMixer>("GameMixer").GetParameter("AmbienceVol"); };
    const auto sceneIsReady = [] { Asset<SceneDataEventChannelSO>("SceneReadyChannel").RaiseEvent(nullptr); };
    // Read before any scene is ready, because everything below moves this parameter.
    const float usual = ambience();
    // At scale 0 the rise gets no time to advance, so the parameter must rest at -80 and not run
    // off to minus infinity.
    Time::SetScale(0);
    sceneIsReady();
    RunFrames();
    EXPECT_FLOAT_EQ(ambience(), -80);

    Time::SetScale(1);
    RunSeconds(0.5f);
    // The load request comes half a second into the rise. A second later the level must be back at
    // -80, so the rise may not go on beside the fade-out.
    Asset<SceneLoadRequestEventChannelSO>("LoadLocationChannel").LoadScene(&Asset<GameSceneDataSO>("GameplayScene"));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(ambience(), -80);

    sceneIsReady();
    RunSeconds(4);
    EXPECT_NEAR(ambience(), usual, 0.1f);
}

// Nothing in the shipped scenes speaks or sets an ambience through the manager, so only this shows that both work.
TEST_F(SoundManagerTest, AVoiceGoesToTheGroupItIsGivenOrToTheVoicesAndAnAmbienceReplacesTheLast) {
    using Testing::Listen;
    // The sound is mixed into memory so that Listen can measure its frequency and peak.
    Service<Audio>().MixIntoMemory();
    const AudioSource& voice = Find<AudioSource>("Voice");
    SoundManager::PlayVoice(nullptr);
    SoundManager::PlayVoice(&Asset<AudioClip>("tone/short"), SoundManager::TryGetMixerGroup("EffectsGroup"));
    EXPECT_EQ(voice.Output()->Name(), "EffectsGroup");
    RunSeconds(0.6f);
    SoundManager::PlayVoice(&Asset<AudioClip>("tone/low"));
    // The group given with the last voice does not stick: without one, the voice returns to its
    // own group.
    EXPECT_EQ(voice.Output()->Name(), "VoiceGroup");
    EXPECT_NEAR(Listen(0.3f).frequency, 100, 5);
    SoundManager::MuteVoice(true);
    RunSeconds(0.05f);  // What the speakers have already been given.
    EXPECT_LT(Listen(0.3f).peak, 0.001f);
    SoundManager::MuteVoice(false);
    RunSeconds(0.5f);

    SoundManager::PlayAmb(&Asset<AudioClip>("tone/long"));
    SoundManager::PlayAmb(&Asset<AudioClip>("tone/short"));
    EXPECT_NEAR(Listen(2).frequency, 440, 10) << "the first ambience went on under the second";
    SoundManager::StopAmb();
    RunSeconds(0.05f);
    EXPECT_LT(Listen(0.2f).peak, 0.001f);
}

using AudioComponentsTest = Testing::GameTest;

TEST_F(AudioComponentsTest, ANewFadeReplacesTheOneThatWouldHaveStoppedTheSource) {
    LoadScene(
        "- {name: Radio, AudioSource: {clip: music/title, volume: 0.8}, AudioSourcePlayer: {isPlayOnEnable: true}, "
        "AudioSourceFader: {}}");
    auto& player = Find<AudioSourcePlayer>("Radio");
    player.StopFadeOut(1);
    RunSeconds(0.5f);
    // The fade-out was due to stop the source at 1 second. By the check 1.6 seconds have passed,
    // so a stop still pending would have shown.
    player.PlayFadeIn(1);
    RunSeconds(1.1f);
    EXPECT_TRUE(player.GetAudioPlayingState());
    EXPECT_FLOAT_EQ(player.GetAudioSource().Volume(), 0.8f);

    player.StopFadeOut(1);
    RunSeconds(1.1f);
    EXPECT_FALSE(player.GetAudioPlayingState());
    // The finished fade-out has taken the volume down, so the fader has to aim for the authored
    // 0.8 and not for what it finds.
    Find<AudioSourceFader>("Radio").FadeIn(1);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(player.GetAudioSource().Volume(), 0.8f);
}

TEST_F(AudioComponentsTest, AnIntervalCountsFromTheEndOfTheLastClipAndAnEmptyListPlaysNothing) {
    // The pitch shows which entry played last, with 1 for none yet. The second object has no clips
    // to choose from and must get through its start without failing.
    LoadScene(R"(
- name: Gulls
  AudioSource: {}
  IntervalAudioPlayer:
    useMultipleClips: true
    clipSettingsList: [{clip: music/title, overrideSettings: true, pitch: 2}, {overrideSettings: true, pitch: 3}]
- {AudioSource: {}, IntervalAudioPlayer: {useMultipleClips: true, playSoundOnStartInterval: true}}
)");
    const auto pitchAfter = [this](float seconds) {
        RunSeconds(seconds);
        return Find<AudioSource>("Gulls").Pitch();
    };
    EXPECT_EQ(pitchAfter(2.9f), 1);
    EXPECT_EQ(pitchAfter(Asset<AudioClip>("music/title").Length() + 3), 2);
    // The second entry plays between Length() + 5.9 and Length() + 6.1 seconds, which fits 3 +
    // Length() + 3: one wait, a whole clip, another wait.
    EXPECT_EQ(pitchAfter(0.2f), 3);
}

}  // namespace
}  // namespace Orvex
