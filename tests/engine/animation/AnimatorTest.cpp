/*
 * Runs a small scene with an animated cart and checks what its Animator does to it over time. A
 * test asks for a state by trigger, bool or name, lets frames pass, and then reads the state, the
 * animated values and the notes that the Probe took of events. Requests act at the next update,
 * which is why time has to run between asking and checking. The last test instead gives a faulty
 * controller to the content check and compares the messages.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigAnimation.h"
#include "support/GameTest.h"
#include "support/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;

// The tests lean on these numbers. Driving names no length and ends at its last key, 1, while
// Waving takes its 2 seconds from the rig's animation. In has no clip at all. Park is known only
// to Driving, and isOut stands before isIn, which decides between them when both hold.
constexpr const char* ASSETS = R"(
AnimatorController:
  TestCart:
    on: {Drive: Driving, Dress: Dressed, Tick: Ticking, Ease: Easing, Wave: Waving}
    when: {isOut: Out, isIn: In}
    ignore: [Spare]
    states:
      Idle: {length: 1, loop: true}
      Driving: {ease: Linear, x: {0: 0, 1: 60}, events: {end: [Cart.Note: arrived]}, on: {Park: Parking}}
      Parking: {length: 0.5, move: [0, 5], next: Idle}
      Dressed:
        length: 1
        ease: Linear
        alpha: [1, 0]
        Lamp.color: ["#000000", "#ff0000"]
        Lamp.size: [[0, 0], [8, 4]]
        Lamp.sprite: {0: swatch/shapes/disc, 0.4: swatch/shapes/haze}
        Lamp.active: {0: true, 0.9: false}
      Ticking: {length: 0.5, loop: true, events: {0.25: [Cart.Note: b], 0: [Cart.Note: a]}}
      Easing: {blend: 0.5, x: 100}
      Waving: {play: Wave, next: Idle}
      In:
      Out: {when: {not isOut: Idle}}
RigDefinition:
  TestArm:
    origin: [0, 0]
    bones: {arm: [0, 0]}
    slots: {}
    animations: {Wave: {ease: Linear, arm.move: {0: [0, 0], 2: [20, 0]}}}
)";

class AnimatorTest : public Testing::GameTest {
protected:
    // The cart is loaded inactive and switched on last, so the animator is already in hand when it
    // starts. Its x of 7 is what position returns to once no track holds it.
    AnimatorTest() {
        AddAssets(ASSETS);
        LoadScene(R"(
- name: Cart
  active: false
  position: [7, 0]
  Animator: TestCart
  CanvasGroup: {}
  Probe: {}
  children: [{name: Lamp, Image: {}}, {name: Arm, Rig: {definition: TestArm}}])");
        animator = &Find<Animator>("Cart");
        Find("Cart").SetActive(true);
    }

    void Trigger(std::string_view name, float seconds) {
        animator->SetTrigger(name);
        RunSeconds(seconds);
    }
    // Lets the first update happen and throws away the notes of the start, so that a test sees
    // only its own.
    void Settle() {
        RunFrames();
        Probe::TakeNotes();
    }
    Vec2 Position() const { return animator->GetTransform().AnchoredPosition(); }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, HasNoClipBeforeItsFirstUpdateAndActsOnRequestsAtTheNext) {
    EXPECT_EQ(animator->CurrentClip(), nullptr);
    RunFrames();
    const AnimationClip* idle = animator->CurrentClip();
    ASSERT_NE(idle, nullptr);

    animator->SetTrigger("Drive");
    EXPECT_EQ(animator->CurrentClip(), idle);
    RunFrames();
    animator->Play("In");
    // Play has not acted yet. The frame before it carried out the trigger, and the next one
    // carries out Play.
    EXPECT_EQ(animator->CurrentState(), "Driving");
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "In");
    EXPECT_EQ(animator->CurrentClip(), nullptr);
}

TEST_F(AnimatorTest, AnEndedClipFiresOnceCountsOnAndLetsGo) {
    Settle();
    Trigger("Drive", 0.5f);
    EXPECT_NEAR(Position().x, 30, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(Position().x, 60);
    EXPECT_EQ(Probe::TakeNotes(), "Cart:arrived");

    // A value set from outside stays, which shows that the ended clip no longer writes the
    // position.
    animator->GetTransform().SetAnchoredPosition({1, 1});
    RunSeconds(1);
    EXPECT_NEAR(animator->NormalizedTime(), 2, 0.001f);
    EXPECT_EQ(Position(), Vec2(1, 1));
    EXPECT_EQ(Probe::TakeNotes(), "");
}

TEST_F(AnimatorTest, ATriggerWaitsForItsStateWhoseEndIsSeenBeforeTheNextBegins) {
    // Idle has no use for Park, so the trigger stays pending until Driving, which has, is entered.
    Trigger("Park", 0.5f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // The extra frame is for passing through Driving, from which the waiting Park leads on to
    // Parking.
    Trigger("Drive", FRAME + 0.5f);
    EXPECT_EQ(animator->CurrentState(), "Parking");
    EXPECT_GE(animator->NormalizedTime(), 1);
    EXPECT_EQ(Position().y, 5);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Idle has no tracks, so both the move of 5 and the x of Driving are undone.
    EXPECT_EQ(Position(), Vec2(7, 0));
}

TEST_F(AnimatorTest, TheFirstBoolThatHoldsDecidesWithoutRestarting) {
    animator->SetBool("isIn", true);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "In");
    animator->SetBool("isOut", true);
    // Both bools hold now. Several frames show that the state stays at Out and does not swing back
    // to In.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_EQ(animator->CurrentState(), "Out");
    }
    animator->SetBool("isOut", false);
    RunFrames();
    // isIn still holds, yet the rule of Out itself, which leads to Idle, is the one that acts.
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, WritesEachKindOfTrackAndPutsThemBackOnDeactivation) {
    const Image& lamp = Find<Image>("Lamp");
    Trigger("Dress", 0.5f);
    // Halfway through the second alpha has gone from 1 to 0.5, red from 0 to 0.5 and the width
    // from 0 to 4 of 8. The second sprite took over at 0.4.
    EXPECT_NEAR(Find<CanvasGroup>("Cart").Alpha(), 0.5f, 0.001f);
    EXPECT_NEAR(lamp.GetColor().r, 0.5f, 0.001f);
    EXPECT_NEAR(lamp.GetTransform().Size().x, 4, 0.001f);
    EXPECT_EQ(lamp.GetSprite()->Name(), "swatch/shapes/haze");
    RunSeconds(0.5f);
    EXPECT_FALSE(Find("Lamp").IsActiveSelf());

    // Would lead to In if it outlived the deactivation. The Idle at the end shows that it is
    // forgotten.
    animator->SetBool("isIn", true);
    Find("Cart").SetActive(false);
    Find("Cart").SetActive(true);
    // Checked before any frame runs, so it is the deactivation that put the values back and not a
    // new state.
    EXPECT_EQ(animator->CurrentClip(), nullptr);
    EXPECT_EQ(Find<CanvasGroup>("Cart").Alpha(), 1);
    EXPECT_EQ(lamp.GetSprite(), nullptr);
    EXPECT_TRUE(Find("Lamp").IsActive());
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, BlendsFromWhereTheLastStateLeftOff) {
    Trigger("Drive", 1);
    Trigger("Ease", 0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    // The blend of 0.5 seconds is half done: from the 60 where Driving ended, 60 + (100 - 60) / 2
    // = 80.
    EXPECT_NEAR(Position().x, 80, 0.01f);
    RunSeconds(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(Position().x, 100);
}

TEST_F(AnimatorTest, KeepsTheTimeItIsGiven) {
    animator->SetSpeed(0.5f);
    Trigger("Drive", 0.5f);
    animator->SetEnabled(false);
    RunSeconds(1);
    animator->SetEnabled(true);
    Time::SetScale(0);
    RunSeconds(1);
    // Half a second at half speed is a quarter of the clip. Neither the second while disabled nor
    // the one at time scale 0 adds to it.
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 0.001f);
    animator->SetUnscaledTime(true);
    RunSeconds(0.5f);
    // Unscaled time passes in spite of the scale of 0, and 0.5 seconds at half speed add another
    // 0.25.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.001f);

    animator->Rebind();
    EXPECT_EQ(Position().x, 7);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // The speed outlives Rebind: a step of 0.1 moves Idle, which is 1 second long, by 0.05.
    EXPECT_NEAR(animator->NormalizedTime(), 0.05f, 0.001f);
}

TEST_F(AnimatorTest, ALongStepMissesNoEventOfALoop) {
    Settle();
    animator->SetTrigger("Tick");
    animator->Advance(1.1f);
    // The loop of 0.5 fires a at 0, 0.5 and 1 and b at 0.25 and 0.75. The next b, at 1.25, lies
    // beyond the step. The order follows the times and not the listing, where b comes first.
    EXPECT_EQ(Probe::TakeNotes(), "Cart:a Cart:b Cart:a Cart:b Cart:a");
}

TEST_F(AnimatorTest, AnEventMayDeactivateAndDestroyItsOwnAnimator) {
    Settle();
    Probe::When("Cart:a", [] {
        Find("Cart").SetActive(false);
        Find("Cart").Destroy();
    });
    // One frame now spans about 1.67 seconds, more than three loops. Only one a is noted all the
    // same, so the rest of the step is dropped once the cart is gone.
    animator->SetSpeed(100);
    Trigger("Tick", 1);
    EXPECT_EQ(Probe::TakeNotes(), "Cart:a Cart:disabled Cart:destroyed");
}

TEST_F(AnimatorTest, DrivesARigEvenAfterItIsReinitialised) {
    Rig& rig = Find<Rig>("Arm");
    Trigger("Wave", 0.5f);
    EXPECT_EQ(animator->ClipLength(), 2);
    rig.Reinitialize();
    RunSeconds(0.5f);
    // One second of the two has passed, so the arm is at 10 of 20 although the rig was
    // reinitialised on the way.
    EXPECT_NEAR(rig.Figure().BoneToLocal(0).origin.x, 10, 0.01f);
    RunSeconds(1.5f);
    // After 2.5 seconds Waving has given way to Idle, which plays nothing on the rig.
    EXPECT_EQ(rig.CurrentAnimation(), nullptr);
}

TEST_F(AnimatorTest, WarnsOfNamesThatItNeitherKnowsNorIgnores) {
    animator->SetTrigger("Spare");
    animator->SetTrigger("Fly");
    animator->Play("Flying");
    EXPECT_THAT(TakeWarnings(), ElementsAre("TestCart has no trigger 'Fly'", "TestCart has no state 'Flying'"));
}

using AnimatorCheckTest = Testing::GameTest;

TEST_F(AnimatorCheckTest, FindsEachMistakeOnItsLine) {
    AddFile("assets/broken.yaml", R"(AnimatorController:
  Broken:
    on: {Go: Nowhere}
    states:
      Start:
        length: 1
        wobble: [0, 1]
        Ghost.x: [0, 1]
        color: "#ffffff"
        active: false
        play: Wave
        events:
          0: Thing.Explode
          2: Thing.Destroy)");
    // Faults such as a missing Rig or color depend on the object that carries the controller. This
    // one has nothing but its Animator.
    AddFile("scenes/broken.yaml", "- {name: Thing, Animator: Broken}");
    EXPECT_THAT(CheckContent(),
                testing::UnorderedElementsAre(
                    HasSubstr(":3: unknown state 'Nowhere'"), HasSubstr(":7: 'wobble' cannot be animated"),
                    HasSubstr(":8: unknown object 'Ghost'"), HasSubstr(":9: Thing has no color"),
                    HasSubstr(":10: a track cannot switch off"), HasSubstr(":11: Thing has no Rig"),
                    HasSubstr(":13: 'Thing' has no action 'Explode'"), HasSubstr(":14: the event at 2 is past")));
}

}  // namespace
}  // namespace Engine
