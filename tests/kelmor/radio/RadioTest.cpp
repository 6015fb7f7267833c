/*
 * Works the radio by its buttons and checks which tune its audio source plays, from where and how
 * loudly. LoadRadio builds a scene with a chosen playlist and notes each turning on and off;
 * Playing then names the current clip while simulated time passes. Audio is mixed into memory, so
 * the sound itself can be measured.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/radio/MusicPlayerWindow.h"
#include "support/Listening.h"
#include "support/TraceTest.h"

namespace Kelmor {
namespace {

class RadioTest : public Testing::TraceTest {
protected:
    void LoadRadio(const std::string& musics) {
        // Comes before the scene is loaded, so that the radio's source starts out on the in-memory
        // mixer.
        Engine::Service<Engine::Audio>().MixIntoMemory();
        LoadScene(
            "- {template: booth/variables}\n"
            "- template: booth/radio\n"
            "  MusicPlayerWindow: {onTurnOnMusic: [Trace.Note: on], onTurnOffMusic: [Trace.Note: off],\n"
            "                      isLowQuality: false, musics: " +
            musics + "}\n");
        Radio().OpenWindow();
    }
    static MusicPlayerWindow& Radio() { return Find<MusicPlayerWindow>("Radio"); }
    static Engine::AudioSource& Source() { return Find<Engine::AudioSource>("Radio"); }
    static void Press(const std::string& key) { Find<Engine::Button>("Radio" + key).Click(); }
    // The clip is read just when something is playing, so a stopped source needs no clip.
    static std::string Playing() { return Source().IsPlaying() ? Source().Clip()->Name() : "nothing"; }
};

TEST_F(RadioTest, ItPlaysPausesAndSkipsBothWaysRound) {
    LoadRadio("[radio/eel-reel, radio/exact-change, radio/ferryman-tango]");
    // Neither PlayMusic nor Next starts a radio that has not been switched on with its button.
    Radio().PlayMusic();
    Press("Next");
    EXPECT_EQ(Playing(), "nothing");

    Press("Play");
    EXPECT_GT(Testing::Listen(1).level, -50);
    EXPECT_EQ(Source().Output()->Name(), "RadioFilteredGroup");
    const auto position = Source().SamplePosition();
    // A second Play changes nothing, as the single "on" before "off" shows. Next is ignored during
    // the pause as well, so playing resumes at the same sample of the same tune.
    Press("Play");
    Press("Pause");
    Press("Next");
    RunSeconds(1);
    EXPECT_EQ(Playing(), "nothing");
    EXPECT_FALSE(Find("Interference").IsActive());
    Press("Play");
    EXPECT_EQ(Source().SamplePosition(), position);
    EXPECT_EQ(TakeNotes(), "on off on");

    // Previous goes from the first tune to the last, and Next returns to the first, from its
    // beginning.
    Press("Previous");
    EXPECT_EQ(Playing(), "radio/ferryman-tango");
    Press("Next");
    EXPECT_EQ(Playing(), "radio/eel-reel");
    EXPECT_EQ(Source().SamplePosition(), 0);
}

TEST_F(RadioTest, TheNextTuneFollowsInPlayingTimeEvenWhileTheGameIsPaused) {
    LoadRadio("[fx/jingle/day-start, radio/eel-reel]");
    Press("Play");
    const float length = Source().Clip()->Length();
    Press("Pause");
    // A whole tune's length spent paused must not count towards its end. After that the window is
    // closed and the time scale is 0, yet the change still comes between 0.2 seconds before the
    // end and 0.2 after.
    RunSeconds(length);
    Press("Play");
    Radio().CloseWindow();
    Engine::Time::SetScale(0);
    RunSeconds(length - 0.2f);
    EXPECT_EQ(Playing(), "fx/jingle/day-start");
    RunSeconds(0.4f);
    EXPECT_EQ(Playing(), "radio/eel-reel");
}

TEST_F(RadioTest, AnOnlyTuneStartsAgainWhenItEndsAndAfterAnyStop) {
    LoadRadio("[fx/jingle/day-start]");
    Press("Play");
    // Each round runs just past the end of the clip, so the tune has to restart twice.
    for (int round = 0; round < 2; ++round) RunSeconds(Source().Clip()->Length() + 0.1f);
    EXPECT_EQ(Playing(), "fx/jingle/day-start");

    for (const bool fadeOut : {false, true}) {
        // Play follows 0.2 seconds after the stop, with and without a fade. The earlier stop must
        // neither silence the new start nor leave its volume lowered.
        Radio().ResetMusic(fadeOut);
        RunSeconds(0.2f);
        Press("Play");
        RunSeconds(0.6f);
        EXPECT_EQ(Playing(), "fx/jingle/day-start") << fadeOut;
        EXPECT_EQ(Source().Volume(), 1);
    }
}

}  // namespace
}  // namespace Kelmor
