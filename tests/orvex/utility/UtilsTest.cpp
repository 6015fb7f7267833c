/*
 * Checks the general helpers for text, dates, random picks, logging, timed waits, scene objects,
 * cameras and animators. Pure helpers are compared with tables of expected results, and random
 * ones are drawn a hundred times so that the set of outcomes can be judged. Waits and animations
 * run on simulated frames, with notes showing the frame in which a callback came. Helpers that log
 * are checked through the messages taken after the call, so an extra message fails the test too.
 */
#include <array>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "orvex/utility/AnimationUtils.h"
#include "orvex/utility/AnimatorUtils.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/ExtensionMethods.h"
#include "orvex/utility/Utils.h"
#include "support/TraceTest.h"

namespace Orvex {
namespace {

using namespace Utils;
using Engine::DateTime;
using Engine::Transform;
using Engine::Vec2;
using testing::ElementsAre;
using UtilsTest = Testing::TraceTest;

TEST_F(UtilsTest, MakesText) {
    // The second argument asks for a sign and the third, for whole numbers, turns zero into empty
    // text. Zero never gets a plus. A signed -2.5 comes out as -3, while fractions below one keep
    // their digits. In camel case a run of capitals stays together, but its last capital opens the
    // next word when a small letter follows, so HTMLParser splits before the P.
    const std::pair<std::string, const char*> cases[] = {
        {NumberFormating(5, true), "+5"},
        {NumberFormating(-3, false), "3"},
        {NumberFormating(0, true), "0"},
        {NumberFormating(0, true, true), ""},
        {NumberFormating(-2.5f, true, false), "-3"},
        {NumberFormating(0.5f, true, false), "+0.5"},
        {NumberFormating(-0.25f, true, false), "-0.25"},
        {NumberFormating(-2.5f, false, false), "2.5"},
        {GetValueWithPostfix(5, "%"), "+5% "},
        {GetValueWithPostfix(0, "%"), "0% "},
        {GetValueWithPostfix(0, ""), ""},
        {ConvertToStringTime(3725, "{0}:{1:00}:{2:00}"), "1:02:05"},
        {FromCamelCase("_MaxSpeedKMH"), "Max Speed KMH"},
        {FromCamelCase(" HTMLParser "), "HTML Parser"},
        {GetText(OrdinalDirection::SouthWest), "South West"},
        {ExtensionMethods::ColorYellow("Hi"), "<color=#FFEB04>Hi</color>"},
        {RemoveColorStringTag("<b>" + GetColoredString("Hi", {1, 0, 0, 0.5f}) + "</b>"), "<b>Hi</b>"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
    // Empty braces, names with a space and an unclosed brace are skipped. Doubled braces yield the
    // inner pair, and a repeated parameter is listed again.
    EXPECT_THAT(GetParameterListOnText("{año} {} {a b} {{n}} {año} {open"), ElementsAre("{año}", "{n}", "{año}"));
}

TEST_F(UtilsTest, ADateIsReadByTheFirstPatternThatFits) {
    const DateTime april(2024, 4, 5, 13, 30, 15);
    // The pattern passed in reads the month first and the fallbacks with slashes or dots read the
    // day first, so 04-05 and 05/04 both mean 5 April. Unreadable text gives the default DateTime,
    // but empty text gives an actual date.
    const std::pair<const char*, DateTime> cases[] = {
        {" 04-05-2024 13:30:15 ", april}, {"2024-04-05T13:30:15", april}, {"05/04/2024 13.30.15", april},
        {"05.04.2024 13.30.15", april},   {"05.04.2024 13:30:15", april}, {"soon", DateTime()},
        {"", DateTime(2025, 4, 30, 10)},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(GetDateTime(text, "MM-dd-yyyy HH:mm:ss"), expected) << text;

    EXPECT_EQ(GetTimeString(april, "d MMMM"), "5 April");
    EXPECT_EQ(GetTimeString({}, "yyyy"), "2025");
    EXPECT_TRUE(ValidateTime("13:30", "HH:mm"));
    EXPECT_FALSE(ValidateTime("2024-04-05", "HH:mm"));
}

TEST_F(UtilsTest, EachBoundIsIncludedOrExcludedAsAsked) {
    using enum NumberOperationBetween;
    for (const auto& [operation, atLower, atUpper] :
         {std::tuple{In_In, true, true}, {In_Ex, true, false}, {Ex_In, false, true}, {Ex_Ex, false, false}}) {
        EXPECT_EQ(EvaluateBetweenOperation(operation, 0, 0, 10), atLower);
        EXPECT_EQ(EvaluateBetweenOperation(operation, 10, 0, 10), atUpper);
    }
}

TEST_F(UtilsTest, AWeightedPickStopsAtTheShorterList) {
    const std::array items{'a', 'b', 'c'};
    std::set<char> drawn;
    // The zero weight must keep 'a' out completely, while a hundred draws make it practically
    // certain that both others turn up.
    for (int i = 0; i < 100; ++i) drawn.insert(SelectRandomItem(items, std::array{0.0f, 1.0f, 1.0f}));
    EXPECT_THAT(drawn, ElementsAre('b', 'c'));

    // With unequal lengths only the common part takes part, after an error is logged. Two weights
    // leave 'b' as the only candidate; of four weights the last is ignored, the rest are zero, and
    // the pick falls back to the first item.
    EXPECT_EQ(SelectRandomItem(items, std::array{0.0f, 1.0f}), 'b');
    EXPECT_EQ(SelectRandomItem(items, std::array{0.0f, 0.0f, 0.0f, 1.0f}), 'a');
    EXPECT_THAT(TakeErrors(), ElementsAre("Length items and weights not matchs. item:3 - weights:2",
                                          "Length items and weights not matchs. item:3 - weights:4"));
    EXPECT_THROW(SelectRandomIndex(0, {}), std::out_of_range);
}

TEST_F(UtilsTest, AShuffleReachesEveryOrderAndARandomPositionKeepsTheObjectInside) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector<int> list{1, 2, 3};
        orders.insert(ExtensionMethods::Shuffle(list));
        // The object is 8 by 10, so its centre must stay 4 and 5 away from the edges: x from 14 to
        // 16, and y exactly 25. The extra parentheses keep the commas in the braces from splitting
        // the macro's arguments.
        EXPECT_TRUE((Engine::Rect{{14, 25}, {16, 25}}.Contains(
            GetRandomPositionInRect({{10, 20}, {20, 30}}, {{0, 0}, {8, 10}}))));
    }
    // Three items have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, TheLogPutsHeadersInBracketsAndIgnoresColours) {
    DebugManager::LogWarning("Save", "done", nullptr);
    DebugManager::Log("Save", 7, YELLOW, nullptr);
    DebugManager::LogColored(2.5, YELLOW);
    EXPECT_THAT(TakeWarnings(), ElementsAre("[Save]\ndone"));
    EXPECT_THAT(TakeInfos(), ElementsAre("[Save] : \n7", "2.5"));
}

TEST_F(UtilsTest, AWaitNeverEndsInsideTheCallThatStartsIt) {
    Transform& owner = Engine::Object::Create("Owner").GetTransform();
    owner.StartRoutine(WaitRoutine(0, Noting("zero")));
    owner.StartRoutine(WaitRoutine(0.5f, Noting("half")));
    owner.StartRoutine(WaitRoutine(0.1f, {}));
    owner.StartRoutine(WaitForEndOfFrameRoutine(Noting("drawn")));
    // A wait of zero still needs one frame, and the end-of-frame callback comes after it in that
    // same frame. Half a second ends in frame 30, at 60 frames a second. The wait with an empty
    // callback must simply pass.
    EXPECT_EQ(NotesOverFrames(40), "1:zero 1:drawn 30:half");
}

TEST_F(UtilsTest, WorksOnSceneObjects) {
    LoadScene(R"(
- name: Window
  rotation: 170
  children:
    - {name: Hidden, active: false, position: [0, 10], Button: {}}
    - {name: Close, Button: {navigation: None}}
    - {name: Row, children: [{name: Agree, Button: {}}, {name: Refuse, Button: {}}]}
)");
    EXPECT_EQ(GetFirstSelectableElement(Find("Close")), &Find("Close"));
    // Hidden is inactive and Close has no navigation, so both are passed over and two buttons
    // remain. Asked about Close directly, the helper returned it and logged nothing.
    EXPECT_EQ(GetFirstSelectableElement(Find("Window")), &Find("Agree"));
    EXPECT_THAT(TakeInfos(), ElementsAre("Window contains 2 selectable element"));

    ChangeLayerRecursively(Find("Window"), "Lamp");
    EXPECT_EQ(Find("Hidden").Layer() + Find("Refuse").Layer(), "LampLamp");
    // Hidden lies straight up in the window's own space, so 90 degrees shows that the window's
    // rotation of 170 is taken out of the result.
    EXPECT_NEAR(CalculateSignedAngle(Find("Window"), Find("Hidden")), 90, 0.01);
    EXPECT_EQ(ExtensionMethods::GetHierarchyPath(*Find("Close").Components().back()), "/Window/Close/Engine::Button");
}

TEST_F(UtilsTest, OnlyAnOrthographicCameraHasARectangle) {
    LoadScene("- {name: Eye, position: [10, 0], Camera: {orthographicSize: 100}}");
    Engine::Service<Engine::Screen>().SetResolution({1000, 500});
    auto& camera = Find<Engine::Camera>("Eye");
    // The size is half the height, and the 1000 by 500 screen doubles it for the width: 10 - 200 =
    // -190 to 10 + 200 = 210 around the camera's x of 10.
    EXPECT_EQ(ExtensionMethods::OrthographicRect(camera), (Engine::Rect{{-190, -100}, {210, 100}}));
    camera.SetOrthographic(false);
    EXPECT_EQ(ExtensionMethods::OrthographicBounds(camera), Engine::Rect());
    EXPECT_THAT(TakeInfos(), ElementsAre("The camera Eye is not Orthographic!"));
}

TEST_F(UtilsTest, AWarningBegunDuringAnotherLeavesNoTrace) {
    using enum AnimationUtils::AnimationMovement;
    Transform& sign = Engine::Object::Create("Sign").GetTransform();
    const auto isAtRest = [&sign] { return sign.LocalScale() == Vec2(1, 1) && sign.LocalRotation() == 0; };
    for (const auto motion : {Punch, Bounce, Shake}) {
        for (int repeat = 0; repeat < 2; ++repeat) {
            // The second round starts two frames into the first animation, while the sign is off
            // its rest pose. If that pose were taken as the one to return to, the sign would end
            // up scaled or turned.
            AnimationUtils::DoWarningAnimation(sign, motion);
            RunFrames(2);
            EXPECT_FALSE(isAtRest());
        }
        RunSeconds(0.4f);
        EXPECT_TRUE(isAtRest());
    }
}

class AnimatorUtilsTest : public Testing::TraceTest {
protected:
    AnimatorUtilsTest() {
        AddAssets(R"(
AnimatorController:
  Gate: {on: {Raise: Rising}, states: {Shut: {length: 0.01}, Rising: {length: 0.09}}}
  Still: {states: {Nothing: }}
)");
        LoadScene(
            "[{name: Gate, Animator: {controller: Gate}}, {name: Still, Animator: {controller: Still}}, {name: "
            "Waiter}]");
    }

    static Engine::Animator* AnimatorOf(const char* name) { return &Find<Engine::Animator>(name); }
    static void Await(Engine::Animator* animator, const char* note) {
        // The wait runs on an object of its own, so it also works for a null animator and goes on
        // when the animator is disabled.
        Find("Waiter").GetTransform().StartRoutine(AnimatorUtils::WaitAnimationFinish(animator, Noting(note)));
    }
};

TEST_F(AnimatorUtilsTest, TheWaitEndsWhenAnotherClipHasPlayedOrThereIsNone) {
    Await(AnimatorOf("Gate"), "risen");
    Await(AnimatorOf("Still"), "clipless");
    Await(nullptr, "missing");
    // Gate is absent from the notes although Shut ended long ago: the wait needs a different clip
    // to have played, not just the current one to end.
    EXPECT_EQ(NotesOverFrames(10), "1:missing 2:clipless");
    EXPECT_THROW(GetAnimatorClipLength(*AnimatorOf("Still")), std::logic_error);

    AnimatorUtils::TriggerParameter(AnimatorOf("Gate"), "Raise");
    EXPECT_EQ(NotesOverFrames(5), "");
    RunFrames(3);
    EXPECT_EQ(TakeNotes(), "risen");
}

TEST_F(AnimatorUtilsTest, AnAnimatorDisabledMidClipEndsTheWaitAndIgnoresRequests) {
    Engine::Animator* gate = AnimatorOf("Gate");
    AnimatorUtils::PlayState(gate, "Rising");
    Await(gate, "over");
    RunFrames(2);
    AnimatorUtils::DisableAnimator(gate);
    EXPECT_EQ(NotesOverFrames(3), "1:over");

    AnimatorUtils::EnableAnimator(gate);
    // Enabling starts again from the first state instead of resuming Rising.
    EXPECT_EQ(gate->CurrentState(), "Shut");
    gate->SetEnabled(false);
    // A trigger sent to a disabled animator must be dropped, not kept until it is enabled;
    // otherwise Gate would be in Rising two frames later.
    AnimatorUtils::TriggerParameter(gate, "Raise");
    AnimatorUtils::TriggerParameter(nullptr, "Raise");
    gate->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(gate->CurrentState(), "Shut");
}

}  // namespace
}  // namespace Orvex
