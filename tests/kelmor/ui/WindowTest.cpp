/*
 * Tests windows and the animations that open and close them, from a bare window with one panel up
 * to paper, input and prompt windows. Callbacks add words to a shared text, so one comparison
 * shows which ran, how often and in what order. Requests are made on purpose while a transition
 * runs, and simulated time is advanced to just before or after its end. Several tests stop the
 * game's clock, because windows have to work during a pause.
 */
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "kelmor/ui/transition/TweenAnimation.h"
#include "kelmor/ui/transition/WindowTransitionController.h"
#include "kelmor/ui/window/PaperUI.h"
#include "kelmor/ui/window/PromptWindow.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "orvex/utility/variable/StringVariableSO.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using Engine::Vec2;

class WindowTest : public Testing::GameTest {
protected:
    WindowTest() {
        // Both clips last half a second and carry no event, which makes the tests below depend on
        // how a controller learns that a clip has ended.
        AddAssets(R"(
VoidEventChannelSO: {ToggleChannel: }
AnimatorController:
  Blinds:
    on: {Open: Opening, Close: Closing}
    states: {Rest: , Opening: {length: 0.5, scale: [0, 1]}, Closing: {length: 0.5, scale: [1, 0]}})");
    }

    /// `panel` and `window` are further keys of the two objects.
    BaseWindow& Load(const std::string& panel, const std::string& window = "") {
        // The transition controller is looked for on the panel, unless `window` gives keys for the
        // outer object, which then holds it. The difference matters because closing deactivates
        // the panel but not the window.
        LoadScene(R"(
- name: Window
  Canvas: {}
  BaseWindow: {canvas: Panel, openChannel: ToggleChannel, transitionController: )" +
                  std::string(window.empty() ? "Panel" : ".") + "}\n  " + window +
                  "\n  children: [{name: Panel, active: false, position: [100, 50], " + panel + "}]");
        return Find<BaseWindow>("Window");
    }

    // The text is copied into the callback, which may run long after the call that made it.
    Engine::Callback<> Note(std::string what) {
        return [this, what] { notes += what; };
    }

    std::string notes;
};

TEST_F(WindowTest, DropsRequestsThatDoNotApplyAndKeepsTheFirstCloseCallback) {
    BaseWindow& window = Load("PopUpWindowTransitionController: {}");
    // With the clock at zero, the transitions can finish only if they run on unscaled time.
    Engine::Time::SetScale(0);
    window.OpenWindow(Note("closed "), Note("opened "), true);
    // Both requests come while the window is opening and are dropped, and the callbacks of the
    // second opening go with them. The event raised later closes the window and must still call
    // the "closed " given first.
    window.CloseWindow(true);
    window.OpenWindow(Note("second "), Note("second "), true);
    RunSeconds(0.6f);
    EXPECT_TRUE(window.IsOpened());

    Asset<Orvex::VoidEventChannelSO>("ToggleChannel").RaiseEvent();
    RunSeconds(0.2f);
    EXPECT_TRUE(window.IsOpened());
    // Stopped partway through closing, the panel may be displaced or scaled. The immediate close
    // that follows has to leave it at its own place and size, and "closed " must be heard once.
    Find<WindowTransitionController>("Panel").ForceStopTransition();
    window.CloseWindow();
    EXPECT_EQ(notes, "opened closed ");
    EXPECT_EQ(Find("Panel").GetTransform().AnchoredPosition(), Vec2(100, 50));
    EXPECT_EQ(Find("Panel").GetTransform().LocalScale(), Vec2(1));

    // The same event opened or closed the window before; now it has to leave it shut.
    window.RemoveAllListeners();
    Asset<Orvex::VoidEventChannelSO>("ToggleChannel").RaiseEvent();
    EXPECT_FALSE(window.IsOpened());
}

TEST_F(WindowTest, HidingAWindowMidClipEndsItsTransition) {
    const std::string controller = "AnimatorWindowTransitionController: {animator: Panel}";
    // On the panel, the controller is switched off along with the animator; on the window, it
    // stays active while the animator it waits for is hidden. The transition has to end in both
    // cases.
    for (const bool isOnPanel : {true, false}) {
        BaseWindow& window = isOnPanel ? Load("Animator: Blinds, " + controller) : Load("Animator: Blinds", controller);
        window.OpenWindow(nullptr, nullptr, true);
        // Twice the length of the clip passes, so the controller is not merely slow to finish.
        RunSeconds(1);
        EXPECT_TRUE(window.IsInTransition()) << "only a clip's event ends it";
        window.CloseWindow();
        RunFrames(2);
        EXPECT_FALSE(window.IsInTransition());
        Restart();
    }
}

TEST_F(WindowTest, AWaitedCloseThatHidesTheControllerEndsOnce) {
    BaseWindow& window = Load(R"(Animator: Blinds, AnimatorWindowTransitionController:
      {animator: ., useClipEvent: false, onCloseAnimationEnd: ToggleChannel.RaiseEvent})");
    // The end of the closing raises ToggleChannel, to which the window itself listens. Without
    // this it would toggle again in the middle of its own close.
    window.RemoveAllListeners();
    Asset<Orvex::VoidEventChannelSO>("ToggleChannel").RegisterListener(Note("event "));
    window.OpenWindow(Note("closed "), nullptr, false);
    window.CloseWindow(true);
    // The wait goes by the clip's length of 0.5 seconds: nothing at 0.4, both notes at 0.6.
    RunSeconds(0.4f);
    EXPECT_EQ(notes, "");
    RunSeconds(0.2f);
    EXPECT_EQ(notes, "event closed ");

    window.OpenWindow(Note("cut short"), nullptr, false);
    window.CloseWindow(true);
    // An immediate close overtakes the animated one. The event and the callback still come, once
    // each and in the same order, without any time passing.
    window.CloseWindow();
    EXPECT_EQ(notes, "event closed event cut short");
}

TEST_F(WindowTest, ATransitionWithNothingToPlayBeginsAndEndsAtOnce) {
    // No animator, an empty list and a tween without steps. No time is run in the loop, so a
    // controller that waited even one frame would leave the text short.
    for (const char* panel :
         {"AnimatorWindowTransitionController: {}", "MultipleWindowTransitionController: {windowTransitionList: []}",
          "TweenAnimation: {}, TweenWindowTransitionController: {openAnimation: ., closeAnimation: .}"}) {
        notes.clear();
        BaseWindow& window = Load(panel);
        window.OpenWindow(Note("closed"), Note("opened "), true);
        window.CloseWindow(true);
        EXPECT_EQ(notes, "opened closed") << panel;
        Restart();
    }
}

TEST_F(WindowTest, StepsPlayInTurnAndFinishingEarlyPlaysThemAll) {
    LoadScene(R"(
- name: Card
  CanvasGroup: {}
  TweenAnimation:
    parallel: false
    animationList:
      - {tweenType: Nothing, duration: 1}
      - {tweenType: FadeCanvas, canvasGroup: ., fadeValue: 0, duration: 0.5}
      - {tweenType: MoveLocalPosition, targetTransform: ., localMoveDistance: [10, 0], duration: 0.5})");
    auto& animation = Find<TweenAnimation>("Card");
    animation.PlayAnimation(Note("done "));
    // Refused because the first run is still going, and its callback is dropped with it.
    animation.PlayAnimation(Note("dropped "));
    // The steps take 1, 0.5 and 0.5 seconds in turn. At 0.9 the empty step still holds the fade
    // back; at 2.1 all three are over.
    RunSeconds(0.9f);
    EXPECT_EQ(Find<Engine::CanvasGroup>("Card").Alpha(), 1);
    RunSeconds(1.2f);
    EXPECT_EQ(Find<Engine::CanvasGroup>("Card").Alpha(), 0);

    animation.PlayAnimation(Note("forced"));
    animation.ForceFinishAnimation();
    EXPECT_EQ(notes, "done forced");
    // The move is relative: the full run brought the card to 10, and the forced one adds another
    // 10. Stopping without playing the last step would leave it at 10.
    EXPECT_EQ(Find("Card").GetTransform().LocalPosition(), Vec2(20, 0));
}

TEST_F(WindowTest, StepsThatComeFromSomewhereJumpThereFirst) {
    LoadScene(R"(
- {name: Source, position: [-50, 0]}
- {name: Target, position: [70, 0]}
- {name: Returning, position: [0, 30]}
- name: Travelling
  TweenAnimation:
    animationList:
      - {tweenType: MoveFromAnchoredPosition, sourceRectTransform: Source, targetRectTransform: Returning, duration: 1}
      - {tweenType: ToAnchoredPosition, rectTransform: ., sourceRectTransform: Source, targetRectTransform: Target, duration: 1}
      - {tweenType: WindowScaleMove, windowRectTransform: Target, defaultClosedWorldPosition: Source, duration: 1})");
    const auto place = [](const char* name) { return Find(name).GetTransform().AnchoredPosition(); };
    Find<TweenAnimation>("Travelling").PlayAnimation();
    // Checked before any time passes: all three have already jumped to Source.
    for (const char* name : {"Returning", "Travelling", "Target"}) EXPECT_EQ(place(name), Vec2(-50, 0)) << name;
    RunSeconds(1.1f);
    EXPECT_EQ(place("Returning"), Vec2(0, 30));
    // Travelling ends at 70, where Target stood before its own step took it to -50.
    EXPECT_EQ(place("Travelling"), Vec2(70, 0));
    EXPECT_EQ(place("Target"), Vec2(70, 0));
}

TEST_F(WindowTest, PaperShowsTheOneSheetForThePage) {
    LoadScene("- {name: Pages, template: ui/pages}");
    // Each case gives a page index counted from 0, the number of pages and the sheet expected. A
    // count of 1 wins over any index, as with 3; an index past the end, 5 of 3, gets the middle
    // sheet.
    const std::tuple<int, int, std::string> cases[] = {
        {3, 1, "Single"}, {0, 3, "First"}, {1, 3, "Middle"}, {2, 3, "Last"}, {5, 3, "Middle"}};
    for (const auto& [index, count, sheet] : cases) {
        Find<PaperUI>("Pages").SetPage(index, count);
        for (const auto& child : Find("Pages").Children()) EXPECT_EQ(child->IsActive(), child->Name() == sheet);
    }
}

TEST_F(WindowTest, AnInputWindowStoresOneConfirmationForEachOpening) {
    AddAssets(R"(
StringVariableSO: {NameVar: Nobody}
IntVariableSO: {ConfirmationsVar: 0}
VariableDatabaseSO: {FormVariables: [NameVar, ConfirmationsVar]})");
    LoadScene(R"(
- name: Screen
  Canvas: {}
  VariableRuntimeController: {variableDatabaseSO: FormVariables}
  children:
    - {template: ui/input-window, InputFieldWindow: {variableSO: NameVar, onConfirmEvent: [ConfirmationsVar.IncreaseValue: 1]}})");
    const auto confirm = [](const char* text) {
        Find<Engine::InputField>("Input").SetText(text);
        Find<Engine::Button>("Confirm").onClick.Invoke();
    };
    for (const char* name : {"Mara", "Joss"}) {
        Find<BaseWindow>("InputWindow").ToggleOpenWindow();
        // Refused, since the window is still moving, as is the confirmation after the name. Either
        // one would change the stored name or raise the count above 2.
        confirm("while it opens");
        RunSeconds(0.5f);
        confirm(name);
        confirm("while it closes");
        RunSeconds(0.5f);
        EXPECT_EQ(Asset<Orvex::StringVariableSO>("NameVar").GetStringValue(), name);
        EXPECT_FALSE(Find<BaseWindow>("InputWindow").IsOpened());
    }
    EXPECT_EQ(Asset<Orvex::IntVariableSO>("ConfirmationsVar").GetIntValue(), 2);
}

class PromptTest : public WindowTest {
protected:
    // The base constructor has added its assets by the time this scene is loaded.
    PromptTest() { LoadScene("- {name: Screen, Canvas: {}, children: [{name: Prompt, template: ui/prompt}]}"); }

    static PromptWindow& Prompt() { return Find<PromptWindow>("Prompt"); }
    static void Click(const char* answer) { Find<Engine::Button>(answer).Click(); }
};

TEST_F(PromptTest, TakesOneAnswerAndNoneWhileItMoves) {
    Prompt().OpenWindow("Title", "Delete?", Note("yes "), Note("no "));
    // The prompt is still opening, so this answer is lost. The first Yes afterwards counts, and
    // the second falls into the closing.
    Click("No");
    RunSeconds(0.5f);
    Click("Yes");
    Click("Yes");
    RunSeconds(0.5f);
    EXPECT_EQ(notes, "yes ");
    EXPECT_FALSE(Prompt().IsOpened());
}

TEST_F(PromptTest, AQuestionPutWhileItClosesOpensAfterwardsEvenWhenPaused) {
    Engine::Time::SetScale(0);
    Prompt().OpenWindow("Title", "First?", Note("first "), nullptr);
    RunSeconds(0.5f);
    Click("Yes");
    // The prompt is still closing, so the question has to wait, and the old text stays until the
    // prompt is shut. One second covers the rest of the closing and the new opening.
    Prompt().OpenWindow("Second?", Note("second"), Note("refused"));
    EXPECT_EQ(Find<Engine::Text>("Body").GetText(), "First?");
    RunSeconds(1);
    EXPECT_EQ(Find<Engine::Text>("Body").GetText(), "Second?");
    EXPECT_FALSE(Find("No").IsActive()) << "the short form leaves it as it was";
    Click("Yes");
    EXPECT_EQ(notes, "first second");
}

TEST_F(PromptTest, ExtraTransitionsDecideWhenItOpensAndCloses) {
    Engine::Callback<> goOn;
    // Keeps the continuation instead of calling it, so the test decides when the prompt may go on.
    // The same function serves opening and closing, and each call replaces the one kept before.
    const auto hold = [&goOn](Engine::Callback<> continuation) { goOn = continuation; };
    Prompt().SetAction(hold, hold);
    Prompt().OpenWindow(PromptData(), Note("yes"), nullptr, true);
    EXPECT_FALSE(Prompt().IsOpened());
    goOn();
    RunSeconds(0.5f);
    // No is taken as the answer although it has no callback, so the Yes after it comes too late
    // and "yes" is not heard.
    Click("No");
    Click("Yes");
    RunSeconds(0.5f);
    EXPECT_TRUE(Prompt().IsOpened());
    // By now this is the continuation handed over for closing; until it is called, the prompt
    // stays open however much time passes.
    goOn();
    RunSeconds(0.5f);
    EXPECT_FALSE(Prompt().IsOpened());
    EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace Kelmor
