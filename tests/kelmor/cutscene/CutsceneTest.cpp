/*
 * Plays cutscenes in their real scene while the test does the scene loader's part. Play raises
 * SceneReadyChannel to start one, and a finished cutscene answers with an unload request, which
 * lands in unloads instead of unloading anything. Most tests measure the time until that request
 * or count the requests; Unload then removes the scene where its clean-up matters. Clicks and keys
 * go in through Player, and Define builds cutscenes with settings of their own.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigAnimation.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"
#include "kelmor/cutscene/CutsceneManager.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/cutscene/GameOverHook.h"
#include "kelmor/ui/window/PromptWindow.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "support/GameTest.h"
#include "support/Listening.h"
#include "support/Player.h"

namespace Kelmor {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Player = Testing::Player;

/// The real cutscene scene, with the test in place of the scene loader.
class CutsceneTest : public Testing::GameTest {
protected:
    /// Adds the cutscene "Custom", whose entry is `entry`.
    void Define(const std::string& entry, const std::string& fields = "") {
        AddFile("templates/custom.yaml", entry);
        // Without extra fields the mapping ends in a comma, which YAML allows in flow style.
        AddAssets("CutsceneSO: {Custom: {assetName: cutscene, cutscenePrefab: custom, " + fields + "}}");
    }

    // The listener is added before the scene loads, so even a request made at once is recorded.
    // While the scene is loaded, a further call only announces the next cutscene, which takes the
    // place of the last.
    void Play(std::string_view name) {
        if (!AllScenes().IsLoaded("cutscene")) {
            Asset<Orvex::SceneLoadRequestEventChannelSO>("UnloadCutsceneChannel")
                .OnLoadingRequested.Add([this](const Orvex::SceneLoadRequest& request) { unloads.push_back(request); });
            AllScenes().Load("cutscene");
            RunFrames();
        }
        Asset<Orvex::SceneDataEventChannelSO>("SceneReadyChannel").RaiseEvent(&Asset<Orvex::GameSceneDataSO>(name));
    }

    void Unload() {
        AllScenes().Unload("cutscene");
        RunFrames(2);
    }

    /// The seconds until `condition` holds, or a minute.
    float SecondsUntil(const std::function<bool()>& condition) {
        // The condition is tested before each frame, so one that already holds gives 0. Running
        // out of frames is not a failure in itself; the caller has to check the result.
        int frames = 0;
        for (; frames < 3600 && !condition(); ++frames) RunFrames();
        return static_cast<float>(frames) * FRAME;
    }
    // The list is never cleared, so this measures only the first close in a test.
    float SecondsToClose() {
        return SecondsUntil([this] { return !unloads.empty(); });
    }

    // The pauses give the prompt time to open before the click and to close after it.
    void Answer(std::string_view button) {
        RunSeconds(0.6f);
        Player::Click(Find(button));
        RunSeconds(0.6f);
    }

    static bool CanClose() { return Find("Cutscene/NextCutscene").IsActive(); }

    // Each entry keeps the callback that the loader would run once the scene is gone; the world
    // rig test runs it by hand.
    std::vector<Orvex::SceneLoadRequest> unloads;
};

TEST_F(CutsceneTest, EachTypeHasItsParentAndANewCutsceneReplacesTheLast) {
    // This scene is not a cutscene, so closing now must request nothing.
    Play("TitleScene");
    Find<CutsceneManager>("Cutscene").CloseCutscene();
    EXPECT_TRUE(unloads.empty());

    const std::vector<std::string> parents{"Fullscreen", "WithBackground", "CutsceneWorld"};
    const std::pair<const char*, const char*> cases[] = {{"EndingDismissedCutscene", "Fullscreen"},
                                                         {"Day2News", "WithBackground"},
                                                         {"JossPickedCutscene", "CutsceneWorld"},
                                                         {"EndingKeptCutscene", "WithBackground"}};
    for (const auto& [cutscene, expected] : cases) {
        Play(cutscene);
        RunFrames();
        // The comparison counts as 1 for the expected parent and 0 for the others, so a child left
        // behind by the previous cutscene fails here.
        for (const std::string& parent : parents) EXPECT_EQ(Find(parent).ChildCount(), parent == expected) << cutscene;
        // This compares pointers, not text. It works because both sides come from the same table,
        // and only the first entry can be closed straight away.
        EXPECT_EQ(CanClose(), cutscene == cases[0].first) << cutscene;
    }
}

TEST_F(CutsceneTest, AGameOverWindowComesBeforeTheUnloadAndOnlyForThatScene) {
    Callback<> unload;
    // The hook keeps the continuation instead of running it, which stands for a game over window
    // that is still open. The unload may be requested only when that step is called.
    GameOverHook::Current() = {true, [&unload](Callback<> step) { unload = step; }};
    Play("EndingDismissedCutscene");
    RunFrames();
    Player::Click(Find("NextCutscene"));
    EXPECT_TRUE(unloads.empty());

    unload();
    ASSERT_EQ(unloads.size(), 1u);
    EXPECT_EQ(unloads[0].scene->Name(), "EndingDismissedCutscene");
    Unload();
    // The hook is shared by all cutscenes, so it must be emptied with its scene or the next one
    // would show the window too.
    EXPECT_FALSE(GameOverHook::Current().showGameOverWindow);
    EXPECT_FALSE(GameOverHook::Current().onShowGameOverWindow);
}

TEST_F(CutsceneTest, OnlyAnUnbrokenHoldSkipsThreeFramesAfterItIsLongEnough) {
    Play("PrologueCutscene");
    const auto& slider = Find<Slider>("HoldToSkip");
    const auto& indicator = Find<CanvasGroup>("HoldToSkip");
    Player::Send(KeyChanged{Key::Space, true});
    RunSeconds(0.8f);
    EXPECT_NEAR(slider.Value(), 0.8f, 0.04f);
    EXPECT_EQ(indicator.Alpha(), 1);
    Player::Send(KeyChanged{Key::Space, false});
    // Letting go loses the progress at once, while the indicator takes a while to fade.
    EXPECT_EQ(slider.Value(), 0);
    RunSeconds(1.6f);
    EXPECT_EQ(indicator.Alpha(), 0);

    Player::Send(KeyChanged{Key::Space, true});
    // The slider must leave zero as soon as the key goes down, or this wait would end immediately.
    EXPECT_NEAR(SecondsUntil([&] { return slider.Value() == 0; }), 1, 0.04f);  // The frame after the goal.
    RunFrames();
    EXPECT_TRUE(unloads.empty());
    RunFrames();
    EXPECT_EQ(unloads.size(), 1u);
}

TEST_F(CutsceneTest, TheSkipPromptHoldsTheNewsAndTimeRunsAgainHoweverItGoes) {
    Play("Day2News");
    RunSeconds(4.2f);
    auto& item = Find<Text>("Item");
    Player::Click(Find("SkipCutscene"));
    const int typed = item.VisibleCharacters();
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    // The typing stands still because the open prompt sets the time scale to 0.
    EXPECT_EQ(item.VisibleCharacters(), typed);
    Answer("No");
    EXPECT_GT(item.VisibleCharacters(), typed);

    // One press completes an item, and the next goes on.
    Player::Click(Find("Television/NextCutscene"));
    EXPECT_THAT(item.PlainText(), testing::EndsWith("sail again."));
    EXPECT_TRUE(Find("More").IsActive());
    Player::Click(Find("Television/NextCutscene"));
    EXPECT_THAT(item.GetText(), HasSubstr("sell the crossing"));
    EXPECT_FALSE(Find("More").IsActive());

    Player::Click(Find("SkipCutscene"));
    RunSeconds(0.6f);
    // Closing the window without an answer counts as No: time runs again and nothing is unloaded.
    Find<PromptWindow>("SkipPrompt").CloseWindow();
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(unloads.empty());

    Player::Click(Find("SkipCutscene"));
    Answer("Yes");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(unloads.size(), 1u);

    // Here the scene goes away while the prompt is still open, and the time scale must come back
    // even though no answer was given.
    Player::Click(Find("SkipCutscene"));
    EXPECT_EQ(Time::Scale(), 0);
    Unload();
    EXPECT_EQ(Time::Scale(), 1);
}

// At one second the words are still being typed, so closing is not offered yet.
TEST_F(CutsceneTest, ATypedPictureCanBeClosedOnceItIsTyped) {
    Play("EndingSoldCutscene");
    RunSeconds(1);
    EXPECT_FALSE(CanClose());
    SecondsUntil([] { return !Find<Typewriter>("Words").IsPlaying(); });
    EXPECT_TRUE(CanClose());
}

// Two texts mean a single turn, so the book ends on the second page and never reaches Kitchen. The
// button for going on stays hidden because no click is needed.
TEST_F(CutsceneTest, ABookThatGoesOnByItselfTurnsOnlyThePagesThatItHasTextFor) {
    Define("{template: cutscene/ending-kept, CutsceneBookFlip: {autoContinue: true, useExtraFadeIn: false}}",
           "cutsceneDataList: [{locTextKey: Ending/Kept 1}, {locTextKey: Ending/Kept 2}]");
    Play("Custom");
    RunSeconds(0.3f);
    EXPECT_FALSE(Find("Album/NextCutscene").IsActive());
    // Counted from 0.3 seconds in, the rest should take 2.0 seconds.
    EXPECT_NEAR(SecondsToClose(), 0.2f + 0.9f + 0.5f + 0.4f, 0.1f);
    EXPECT_TRUE(Find("Over/Office").IsActive());
    EXPECT_FALSE(Find("Party").IsActive());
    EXPECT_FALSE(Find("Kitchen").IsActive());
}

TEST_F(CutsceneTest, ABookThatClosesByItselfWaitsOnEveryPageButTheLast) {
    Define("{template: cutscene/ending-kept, CutsceneBookFlip: {autoClose: true}}",
           "cutsceneDataList: [{locTextKey: Ending/Kept 1}, {locTextKey: Ending/Kept 2}]");
    Play("Custom");
    // Five seconds without a turn show that autoClose alone does not move past the first page.
    // After the click the last page closes by itself in 1.8 seconds.
    RunSeconds(5);
    EXPECT_TRUE(Find("Party").IsActive());
    Player::Click(Find("Album/NextCutscene"));
    EXPECT_NEAR(SecondsToClose(), 0.9f + 0.5f + 0.4f, 0.1f);
}

TEST_F(CutsceneTest, AScrollNeverSpeedsUpAndEndsEvenIfItsSwitchPointIsOutOfReach) {
    AddFile("terms/custom.yaml", R"(
        Short: {en: "1\n2\n3\n4", es: x}
        Long: {en: "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14", es: x})");
    Define(
        "{template: cutscene/scroll, CutsceneTextScrollEntry: {minScrollDuration: 5, lineScrollDuration: 0.5, "
        "endScrollPositionOffsetBeforeNext: 9999}}",
        "cutsceneDataList: [{locTextKey: Short}, {locTextKey: Long}, {locTextKey: Short}]");
    Play("Custom");
    // Four lines at 0.5 seconds make 2, which the minimum raises to 5. Fourteen lines make 7. The
    // third text is as short as the first but keeps the 7 of the one before it.
    for (const auto& [name, seconds] : {std::pair{"First", 5}, {"Second", 7}, {"Third", 7}}) {
        const Transform& block = Find(name).GetTransform();
        SecondsUntil([&] { return block.AnchoredPosition().y > 0; });
        const float top = block.Size().y + Find("Band").GetTransform().Size().y;
        EXPECT_NEAR(SecondsUntil([&] { return block.AnchoredPosition().y > top - 0.1f; }), seconds, 0.05f) << name;
    }
    // An offset of 9999 cannot be reached, so the end of the last scroll has to finish the
    // cutscene.
    EXPECT_LT(SecondsToClose(), 0.1f);
}

// Sleep must be allowed again however the scroll ends: by running out, by being forced to finish
// or by losing its scene halfway.
TEST_F(CutsceneTest, APhoneStaysAwakeOnlyWhileAScrollRuns) {
    Define("{template: cutscene/scroll}");
    auto& screen = Service<Screen>();
    screen.SetMobile(true);
    Play("Custom");
    EXPECT_FALSE(screen.IsSleepAllowed());
    EXPECT_NEAR(SecondsToClose(), 0.1f, 0.04f);  // It has no pages.
    EXPECT_TRUE(screen.IsSleepAllowed());
    RunFrames();

    Play("PrologueCutscene");
    RunFrames();
    Find<CutsceneBaseEntry>("Scroll").ForceFinishCutscene();
    EXPECT_TRUE(screen.IsSleepAllowed());

    Play("PrologueCutscene");
    Unload();
    EXPECT_TRUE(screen.IsSleepAllowed());
}

// The interface lives in a scene of its own and is found through GameInterfaceRef, so it outlasts
// the cutscene and can be restored later.
TEST_F(CutsceneTest, AWorldRigHidesTheInterfaceUntilItsSceneHasGone) {
    LoadScene("- {name: Interface, CanvasGroup: {}, ComponentReferenceHelper: {componentReference: GameInterfaceRef}}");
    const auto& interface = Find<CanvasGroup>("Interface");
    Play("JossPickedCutscene");
    EXPECT_NEAR(SecondsUntil(CanClose), 4 + 0.2f + 1.8f, 0.1f);
    Player::Click(Find("NextCutscene"));
    Unload();
    EXPECT_EQ(interface.Alpha(), 0);
    EXPECT_FALSE(interface.BlocksRaycasts());

    // This runs after the cutscene's objects are gone, so the step that shows the interface again
    // cannot depend on them.
    unloads.at(0).callback();
    EXPECT_EQ(interface.Alpha(), 1);
    EXPECT_TRUE(interface.BlocksRaycasts());
}

// The animation Wave does not exist for this rig. With nothing to wait for, the unload is
// requested during Play itself, and the error is still reported.
TEST_F(CutsceneTest, ARigWithNothingToPlayStillEnds) {
    Define("{name: Empty, Rig: {}, CutsceneRigUI: {skeletonGraphic: ., animationSequences: [Wave], autoClose: true}}");
    Play("Custom");
    EXPECT_EQ(unloads.size(), 1u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no definition")));
}

// Half the opacity 0.25 seconds after the start points to a fade of half a second. The second
// subtitle is disabled for Spanish, so its text is set but stays invisible.
TEST_F(CutsceneTest, SubtitlesKeepToTheFilmAndToTheLanguage) {
    Define("{template: cutscene/film}", R"(videoClip: trailer, subtitleDataList: [
        {startTime: 2, endTime: 4, leftSubtitle: Trailer/Ferry},
        {startTime: 4.2, endTime: 5, leftSubtitle: Trailer/Bridge, alwaysShown: false, disableOnLanguage: Spanish}])");
    auto& localization = Service<Localization>();
    localization.SetLanguage(*localization.FindLanguage("Spanish"));
    Play("Custom");
    auto& words = Find<Text>("LeftWords");
    // Waits on the film's own clock, so the checks line up with the subtitle times rather than
    // with counted frames.
    const auto runTo = [&, &film = Find<VideoPlayer>("Film")](double time) {
        SecondsUntil([&] { return film.CurrentTime() >= time; });
    };
    EXPECT_FALSE(words.IsShadowEnabled());
    EXPECT_TRUE(Find("LeftShade").IsActive());

    runTo(1.9);
    EXPECT_EQ(words.Alpha(), 0);
    runTo(2.25);
    EXPECT_NEAR(words.Alpha(), 0.5f, 0.1f);
    runTo(4.25);
    // At 4.25 the first subtitle is still fading out while the second has already taken over the
    // text. The old words therefore fade on a copy that sits just before the original among its
    // siblings.
    const auto& copy = *words.GetObject().Parent()->Child(words.GetObject().SiblingIndex() - 1).GetComponent<Text>();
    EXPECT_THAT(copy.GetText(), HasSubstr("temporal"));
    EXPECT_NEAR(copy.Alpha(), 0.5f, 0.1f);
    runTo(4.9);
    EXPECT_THAT(words.GetText(), HasSubstr("cruzar"));
    EXPECT_EQ(words.Alpha(), 0);
}

TEST_F(CutsceneTest, TheTrailerIsHeardUntilItIsPaused) {
    // Must come before Play, so that the sound is mixed where Listen can measure it.
    Service<Audio>().MixIntoMemory();
    Play("TrailerCutscene");
    EXPECT_GT(Testing::Listen(2).level, -45);
    Find<CutsceneBaseEntry>("Film").PauseCutscene();
    // Gives the sound a moment to die away before the silence is measured.
    RunSeconds(0.2f);
    EXPECT_LT(Testing::Listen(0.5f).level, -70);
}

// No clip is defined, so the cutscene must close almost at once instead of waiting for a film that
// never starts.
TEST_F(CutsceneTest, AFilmThatCannotBePlayedEnds) {
    Define("{template: cutscene/film}");
    Play("Custom");
    EXPECT_LT(SecondsToClose(), 0.1f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no video")));
}

}  // namespace
}  // namespace Kelmor
