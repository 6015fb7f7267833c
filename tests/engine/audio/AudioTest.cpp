/*
 * Checks where a source is in its clip, and how loud and at what pitch it is heard, by running the
 * game frame by frame and measuring the result. Sources come from small scenes that refer to the
 * mixer groups added by the AudioTest constructor. The timing tests compare sample positions with
 * and without a device, while the tests of the mix first switch the service to mixing into memory,
 * since Listen needs samples to measure. Listening moves playback on as well, so the order of
 * measurements matters.
 */
#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEffect.h"
#include "engine/core/Time.h"
#include "support/GameTest.h"
#include "support/Listening.h"

namespace Engine {
namespace {

using Testing::Listen;

// Samples in a second of playback. Frames last 1/60 s, so fifteen of them make 44100 / 4 = 11025
// samples.
constexpr std::int64_t SECOND = 44100;
// In decibels, for a test tone at full volume; half the volume gives about -26.
constexpr float TONE_LEVEL = -20;
constexpr float SILENT = -100;

class AudioTest : public Testing::GameTest {
protected:
    // Thin and Fuzz have no parent, so their filters are heard without the volumes of Top and
    // Middle.
    AudioTest() {
        AddAssets(R"(
AudioMixer:
  Desk: {groups: [Top, Middle, Thin, Fuzz]}
MixerGroup:
  Top: {parameter: TopVolume}
  Middle: {parent: Top, parameter: MiddleVolume, volume: -6}
  Thin: {equalizer: {lowCut: 400, peakFrequency: 3000}}
  Fuzz: {distortion: 1}
SoundEffect:
  Beep: {clip: tone/short, output: Top, volume: 0.5, pitchSpread: 0.2}
)");
    }

    AudioSource& Source(const std::string& fields) {
        LoadScene("- {name: Speaker, AudioSource: {" + fields + "}}");
        return Find<AudioSource>("Speaker");
    }

    /// A change of volume takes a frame to glide.
    float SettledLevel() {
        // Moves playback on by about 0.13 s in all, which counts where a test reads the position
        // afterwards.
        RunFrames(2);
        return Listen(0.1f).level;
    }
};

/// The game must see the same with a device as without one.
class AudioTimingTest : public AudioTest, public testing::WithParamInterface<std::tuple<bool, std::string>> {
protected:
    AudioSource& Playing() {
        const auto& [hasDevice, clip] = GetParam();
        // Done before the scene loads, so that the source meets the device from its first frame.
        if (hasDevice) Service<Audio>().MixIntoMemory();
        AudioSource& source = Source("clip: " + clip);
        source.Play();
        return source;
    }
};

INSTANTIATE_TEST_SUITE_P(, AudioTimingTest,
                         testing::Combine(testing::Bool(), testing::Values("tone/low", "tone/long")));

TEST_P(AudioTimingTest, KeepsItsPlaceThroughPauseAndStopWhileTheGameIsPaused) {
    // Sound must advance in unscaled time, so a game scale of 0 may not hold it.
    Time::SetScale(0);
    AudioSource& source = Playing();
    RunFrames(15);
    EXPECT_NEAR(source.SamplePosition(), SECOND / 4.0, 2);

    source.Pause();
    RunFrames(15);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    // The pause added nothing. Fifteen frames at double pitch now add half a second to the first
    // quarter, which gives the 0.75 s expected below.
    source.SetPitch(2);
    RunFrames(15);
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    RunFrames(15);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.SamplePosition(), SECOND * 0.75, 2);

    source.Play();
    EXPECT_EQ(source.SamplePosition(), 0);
}

TEST_P(AudioTimingTest, EndsWithItsClipUnlessItLoops) {
    AudioSource& source = Playing();
    const std::int64_t nearTheEnd = source.Clip()->SampleCount() - SECOND / 4;
    source.SetSamplePosition(nearTheEnd);
    EXPECT_EQ(source.SamplePosition(), nearTheEnd);
    // A quarter second is fifteen frames, so the clip still plays after 13 and has ended after 17.
    RunFrames(13);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(4);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    source.SetSamplePosition(nearTheEnd);
    // Half a second, begun a quarter second before the end, wraps round to a quarter second after
    // the start.
    RunFrames(30);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.SamplePosition(), SECOND / 4.0, 2);
}

class HeardAudioTest : public AudioTest {
protected:
    HeardAudioTest() { Service<Audio>().MixIntoMemory(); }
};

TEST_F(HeardAudioTest, VolumesMultiplyDownTheTree) {
    AudioSource& source = Source("clip: tone/long, output: Middle, playWhenEnabled: true");
    auto& mixer = Asset<AudioMixer>("Desk");
    EXPECT_NEAR(SettledLevel(), TONE_LEVEL - 6, 0.5);

    // In decibels the factors add up: 9 - 6 is 3 over the tone, and a source volume of 0.1 takes
    // off another 20, which leaves -17.
    mixer.SetParameter("TopVolume", 9);
    EXPECT_NEAR(SettledLevel(), TONE_LEVEL + 3, 0.5);
    source.SetVolume(0.1f);
    EXPECT_NEAR(SettledLevel(), TONE_LEVEL - 17, 0.5);
    source.SetMute(true);
    EXPECT_LT(SettledLevel(), SILENT);

    source.SetMute(false);
    mixer.SetParameter("MiddleVolume", MixerGroup::SILENCE);
    EXPECT_LT(SettledLevel(), SILENT);
    EXPECT_EQ(mixer.GetParameter("TopVolume"), 9);
    EXPECT_THROW(mixer.GetParameter("Nothing"), std::out_of_range);
}

TEST_F(HeardAudioTest, AStreamJumpsToTheRightPlace) {
    AudioSource& source = Source("clip: tone/long, playWhenEnabled: true");
    // From here the clip must give two seconds of 200 Hz and then 800 Hz, so a wrong offset shows
    // as a wrong pitch.
    source.SetSamplePosition(SECOND * 4);
    EXPECT_NEAR(Listen(2).frequency, 200, 2);
    EXPECT_NEAR(Listen(2).frequency, 800, 2);
}

TEST_F(HeardAudioTest, AStreamLoopsWithoutASeam) {
    Source("clip: tone/long-loop, loop: true, playWhenEnabled: true");
    RunSeconds(2);
    const Testing::Heard middle = Listen(3);
    const Testing::Heard join = Listen(2);
    EXPECT_NEAR(join.level, middle.level, 0.2);
    EXPECT_LT(join.sharpestEdge, middle.sharpestEdge * 2);
}

TEST_F(HeardAudioTest, AStreamThatRanDryGoesOnFromThere) {
    AudioSource& source = Source("clip: tone/long, playWhenEnabled: true");
    source.SetPitch(8);
    App().RunFrame(Time::MAX_DELTA);
    source.SetPitch(1);
    EXPECT_NEAR(SettledLevel(), TONE_LEVEL, 0.5);
    EXPECT_NEAR(source.SamplePosition(), SECOND * 1.6, SECOND * 0.1);
}

TEST_F(HeardAudioTest, OneShotsOverlapAndAreCutWithTheirSource) {
    AudioSource& source = Source("loop: true");
    const AudioClip* tone = &Asset<AudioClip>("tone/low");
    source.PlayOneShot(tone);
    source.PlayOneShot(tone);
    // Two equal tones in step double the amplitude, which adds 6 dB.
    EXPECT_NEAR(SettledLevel(), TONE_LEVEL + 6, 0.5);
    source.Stop();
    EXPECT_LT(SettledLevel(), SILENT);

    source.PlayOneShot(tone);
    RunSeconds(1);
    EXPECT_LT(SettledLevel(), SILENT) << "a one-shot never loops";

    source.PlayOneShot(tone);
    source.GetObject().SetActive(false);
    source.PlayOneShot(tone);
    EXPECT_LT(SettledLevel(), SILENT);
}

TEST_F(HeardAudioTest, AGroupsFiltersShapeWhatPlaysIntoIt) {
    AudioSource& source = Source("clip: tone/low, output: Thin, playWhenEnabled: true");
    EXPECT_NEAR(SettledLevel(), TONE_LEVEL - 24, 1) << "two octaves under the cut";

    source.SetOutput(&Asset<MixerGroup>("Fuzz"));
    source.SetVolume(0.1f);
    RunFrames(2);
    const Testing::Heard fuzz = Listen(0.2f);
    EXPECT_LT(20 * std::log10(fuzz.peak) - fuzz.level, 2) << "a sine's peak is 3 dB over its level, a square's 0";
}

TEST_F(HeardAudioTest, AnEffectSoundsOnceAFrameAndLeavesTheGamesGeneratorAlone) {
    RandomGenerator untouched = Random();
    std::set<float> pitches;
    for (int playing = 0; playing < 3; ++playing) {
        Asset<SoundEffect>("Beep").Play();
        Asset<SoundEffect>("Beep").Play();
        const Testing::Heard heard = Listen(0.3f);
        // A second voice in the same frame would raise the level. A spread of 0.2 moves 440 Hz by
        // at most 88 Hz, which leaves 4 Hz for measuring.
        EXPECT_NEAR(heard.level, TONE_LEVEL - 6, 0.5);
        EXPECT_NEAR(heard.frequency, 440, 92);
        pitches.insert(heard.frequency);
        RunSeconds(0.5f);
    }
    EXPECT_GT(pitches.size(), 1u);
    // The copy taken at the start gives the same next value only if the effect drew nothing from
    // the game's generator.
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(AudioTest, TheCheckFindsABrokenMixer) {
    AddAssets(R"(
AudioMixer:
  Muddle: {groups: [Hen, Egg]}
MixerGroup:
  Hen: {parent: Egg, parameter: Same}
  Egg: {parent: Hen, parameter: Same}
)");
    EXPECT_THAT(CheckContent(), testing::UnorderedElementsAre(testing::HasSubstr("plays into itself"),
                                                              testing::HasSubstr("two groups expose 'Same'")));
}

}  // namespace
}  // namespace Engine
