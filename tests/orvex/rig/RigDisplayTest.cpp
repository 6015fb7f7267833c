/*
 * Drives the rig displays and animation players on one small doll and checks skins, callbacks,
 * pauses and freezing. Load puts the component under test on the same object as the rig, and the
 * tests then let simulated time pass and look at the rig, the log or the call counter. The
 * expected moments follow from the animation lengths in the constructor, 0.5 seconds for Wave and
 * 0.2 for Nod.
 */
#include "engine/core/Time.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigDefinition.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/rig/RigAnimationDisplay.h"
#include "orvex/rig/RigCharacterDisplay.h"
#include "orvex/rig/RigFillEffectHelper.h"
#include "orvex/rig/RigSequenceAnimationPlayer.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using testing::ElementsAre;

class RigDisplayTest : public Testing::GameTest {
protected:
    // Each skin tints the same slot in a colour of its own, so the colour of the body tells which
    // skin was laid on last.
    RigDisplayTest() {
        AddAssets(R"(
VoidEventChannelSO: {PlayedChannel: }
RigDefinition:
  Doll:
    origin: [0, 0]
    bones: {root: [0, 0]}
    slots: {body: root}
    skins:
      Idle: {tint: {body: black}}
      Doll/Coat: {tint: {body: white}}
      Doll/Expression/Happy: {tint: {body: clear}}
      Hat: {tint: {body: "#ff0000"}}
    animations: {Wave: {length: 0.5}, Nod: {length: 0.2}})");
    }

    // The text lands inside the object's braces, so it may hold further properties, such as
    // "active: false", besides a component.
    Engine::Rig& Load(const std::string& component) {
        LoadScene("- {name: Doll, Rig: {definition: Doll}, " + component + "}");
        return Find<Engine::Rig>("Doll");
    }

    // Needs an animation on the rig, since the result is dereferenced.
    static std::string Playing() { return Find<Engine::Rig>("Doll").CurrentAnimation()->Name(); }

    int calls = 0;
    Engine::Callback<> count = [this] { ++calls; };
};

TEST_F(RigDisplayTest, LaterSkinsWinAndAMissingExpressionIsIdle) {
    RigCharacterSkin recipe;
    recipe.skeletonDataAsset = &Asset<Engine::RigDefinition>("Doll");
    recipe.baseSkin = "Doll/Coat";
    recipe.randomAttachmentList = {{"Hat", 100, {"Hat"}}, {"Nothing", 100, {}}};
    // Coat is white and the expression over it clear, so clear wins. Cross does not exist, and
    // black shows that Idle took its place.
    EXPECT_EQ(recipe.BuildSkin("Doll/Expression/Happy").tints.at("body"), Engine::CLEAR);
    EXPECT_EQ(recipe.BuildSkin("Doll/Expression/Cross").tints.at("body"), Engine::BLACK);
    EXPECT_THAT(recipe.CreateSkin()->skinAttachmentList, ElementsAre("Hat"));
    // The attachment goes on after the expression, so the red of Hat covers it.
    EXPECT_EQ(recipe.CreateSkin()->BuildSkin("Doll/Expression/Happy").tints.at("body"), Engine::Color(1, 0, 0, 1));
}

TEST_F(RigDisplayTest, TheExpressionIsLookedForInTheBaseSkinsGroup) {
    Load("RigAnimationDisplay: {skeletonAnimation: .}");
    auto& display = Find<RigAnimationDisplay>("Doll");
    // Without a recipe there is nothing to rebuild from, and the base skin stays empty.
    display.ForceRebuild();
    EXPECT_EQ(display.GetBaseSkin(), "");

    // The group is the part just before the last slash: "Cat/Old/Cat" gives "Old", and a name
    // without a slash gives an empty group.
    const std::pair<const char*, const char*> cases[] = {
        {"Doll/Coat", "Doll"}, {"Hat", ""}, {"Doll/", "Doll"}, {"Cat/Old/Cat", "Old"}};
    for (const auto& [baseSkin, group] : cases) {
        auto recipe = std::make_shared<RigCharacterSkin>();
        recipe->skeletonDataAsset = &Asset<Engine::RigDefinition>("Doll");
        recipe->baseSkin = baseSkin;
        display.Initialize(recipe, "Cross");
        EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(std::string("expression ") + group +
                                                                         "/Expression/Cross not")));
    }
    // The name asked for is kept even though the doll has no such expression.
    EXPECT_EQ(display.GetCurrentShortExpression(), "Cross");
    EXPECT_EQ(RigDisplay::GetShortExpression("A/Expression"), "");
    EXPECT_EQ(RigDisplay::GetShortExpression("A/Smile"), "A");
}

TEST_F(RigDisplayTest, NoRequestLosesItsCallbackOrLeavesTheDisplayBusy) {
    Engine::Rig& rig = Load("RigAnimationDisplay: {skeletonAnimation: .}");
    auto& display = Find<RigAnimationDisplay>("Doll");
    for (int day = 1; day <= 2; ++day) {
        display.StartAnimation("Wave", count);
        display.StartAnimation("Nod", count);
        RunSeconds(0.6f);
        // One call a day for two overlapping requests, and the second day shows that the display
        // takes requests again.
        EXPECT_EQ(calls, day);
    }

    display.StartAnimation("Nod");
    display.ForceRebuild();
    // Played past the display. The request comes 0.3 seconds into the wave, which therefore ends
    // 0.2 seconds later; a wave started anew would still be running at the check.
    rig.Play("Wave", false);
    RunSeconds(0.3f);
    display.StartAnimation("Wave", count);
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 3) << "it joins the wave in progress";

    // With no definition nothing can play, so both callbacks have to come at once, without a frame
    // being run.
    rig.SetDefinition(nullptr);
    display.StartAnimation("Wave", count);
    display.StartAnimation("Wave", count);
    EXPECT_EQ(calls, 5);
}

TEST_F(RigDisplayTest, APortraitIsDrawnOnceBeforeItFreezesAndKeepsItsAnimationForAnUnknownName) {
    Engine::Rig& rig = Load("active: false, RigCharacterDisplay: {startingAnimation: Nod}");
    auto& portrait = Find<RigCharacterDisplay>("Doll");
    Find("Doll").SetActive(true);
    portrait.FreezeCharacter(true);
    // A freeze before the first frame would hold a portrait that has not been drawn, so it waits
    // for one.
    EXPECT_FALSE(rig.IsFrozen());
    RunFrames();
    EXPECT_TRUE(rig.IsFrozen());
    portrait.StartAnimation("Juggle");
    EXPECT_THAT(TakeInfos(), ElementsAre("animation Juggle not found.", "setting anim state to Nod"));
}

TEST_F(RigDisplayTest, ASequenceStartsOverAndCanBeRestartedInAPause) {
    Load(R"(RigSequenceAnimationPlayer: {skeletonAnimation: ., sequenceList: [
      {animation: Nod, waitTimeRangeToNext: [1, 1]}, {animation: Wave, waitTimeRangeToNext: [1, 1]}]})");
    // Nod ends at 0.2 and Wave runs from 1.2 to 1.7, so this stops in the pause after Wave, which
    // would last until 2.7.
    RunSeconds(2);
    EXPECT_EQ(Playing(), "Wave");
    Find<RigSequenceAnimationPlayer>("Doll").PlaySequenceAnimation();
    // Counted from the restart, Nod plays at 0, Wave from 1.2 and Nod again from 2.7, while the
    // checks fall at 0, 1.5 and 3. The pause of the first run must not end in between and move the
    // sequence on.
    for (const char* animation : {"Nod", "Wave", "Nod"}) {
        EXPECT_EQ(Playing(), animation);
        RunSeconds(1.5f);
    }
}

TEST_F(RigDisplayTest, TheRandomPlayerKeepsOnePauseHoweverShortItsLoops) {
    LoadScene(R"(
- name: Doll
  Rig: {definition: Doll, animation: Nod}
  RigRandomAnimationPlayer: {skeletonAnimation: ., animationList: [Nod, Wave], delayRange: [1, 1],
                             onPlayAnimation: PlayedChannel.RaiseEvent})");
    std::vector<double> playedAt;
    Asset<VoidEventChannelSO>("PlayedChannel").RegisterListener([&playedAt] {
        playedAt.push_back(Engine::Time::Elapsed());
    });
    // Switching off and on could leave the old pause running beside a new one, and the two would
    // then play closer together than the range allows.
    Find("Doll").SetActive(false);
    Find("Doll").SetActive(true);
    RunSeconds(20);
    // Keeps the loop below from passing because there was nothing to compare.
    ASSERT_GT(playedAt.size(), 2);
    // A pause of 1 and the shorter animation of 0.2 make 1.2 seconds; the limit of 1.1 leaves room
    // for the length of a frame.
    for (size_t next = 1; next < playedAt.size(); ++next)
        EXPECT_GE(playedAt[next] - playedAt[next - 1], 1.1) << "a whole pause, and an animation, lie between";
}

TEST_F(RigDisplayTest, TheRandomPlayerHearsOutALoopThatItDidNotStart) {
    Engine::Rig& rig =
        Load(R"(RigRandomAnimationPlayer: {skeletonAnimation: ., animationList: [Nod], delayRange: [1, 1],
                                                        onFinishAnimation: PlayedChannel.RaiseEvent})");
    Asset<VoidEventChannelSO>("PlayedChannel").RegisterListener(count);
    RunSeconds(0.5f);
    rig.Play("Nod", true);
    RunSeconds(1);
    // Taken once the foreign loop is running, so that only finishes heard after this point count.
    const int rounds = calls;
    RunSeconds(1);
    EXPECT_GT(calls, rounds) << "the pause ended on that loop, and the player has to hear it come round";
}

TEST_F(RigDisplayTest, AFillOfNoDurationLandsOnItsTarget) {
    Engine::Rig& rig = Load("RigFillEffectHelper: {renderers: [.], duration: 0}");
    Find<RigFillEffectHelper>("Doll").PlaySelectedEffect();
    // Neither the effect nor this frame takes any time, so a share worked out as elapsed time over
    // duration would be zero by zero.
    Engine::App().RunFrame(0);
    EXPECT_EQ(rig.ColorFill(), Engine::Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Orvex
