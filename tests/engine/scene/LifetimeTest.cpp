/*
 * Checks the order in which scenes, objects and their components come to life, run and are
 * destroyed. Probes note each hook they receive, and the tests compare the notes as one string;
 * Probe::When adds an action that runs inside a given hook, to change things at an awkward moment.
 * Phases does the same for the parts of a single frame. Notes pile up until taken, so tests take
 * those from loading before the step they are about.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/GameTest.h"
#include "support/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;
using LifetimeTest = Testing::GameTest;

// A and C refer to each other across two root objects, so each can be reached from the other's
// hooks. Hidden starts inactive.
constexpr const char* FAMILY = R"(
- {name: A, Probe: {other: C}, children: [{name: B, Probe: {}}]}
- {name: C, Probe: {other: A}}
- {name: Hidden, active: false, Probe: {}}
)";

// Holds the probe by reference over the wait, so it must be dropped along with the probe, or it
// would write to a freed one.
Routine NoteLater(Probe& probe) {
    co_await Wait::Seconds(1);
    probe.Note("late routine");
}

TEST_F(LifetimeTest, ASceneIsWhollyEnabledBeforeItsLoadCompletesAndThenStarts) {
    AddFile("scenes/two.yaml",
            "[{name: A, Probe: {notesFrames: true}}, {name: B, Probe: {notesFrames: true}},"
            " {name: Off, Probe: {enabled: false}}]");
    // Load only asks for the scene; the work is done in the next frame. Off is created, but as it
    // is disabled it is neither enabled nor started.
    AllScenes().Load("two", [] { Find<Probe>("A").Note("loaded"); });
    EXPECT_FALSE(AllScenes().IsLoaded("two"));
    RunFrames();
    EXPECT_EQ(Probe::TakeNotes(),
              "A:created A:enabled B:created B:enabled Off:created A:loaded A:started B:started "
              "A:update B:update A:late B:late");
}

/// Notes the first time in a frame that each part of the frame reaches it.
class Phases : public LayoutElement {
public:
    // Shared by all Phases, so the order is that of the frame as a whole and not of one object.
    static inline std::string frame;
    bool isDestroying = false;

protected:
    void OnStarted() override {
        StartRoutine(Every(Wait::NextFrame(), "routine"));
        StartRoutine(Every(Wait::EndOfFrame(), "end-of-frame"));
        // Far longer than the test, so the tween is still running in the frame that is examined.
        Tweens::Progress(100, {this, [this](float) { Note("tween"); }});
    }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override {
        Note("update");
        // A new size in each update gives the layout something to do in each frame.
        SetPreferredSize(PreferredSize() + Vec2(1));
        if (isDestroying) GetObject().Destroy();
    }
    void OnLateUpdate() override { Note("late"); }
    void UpdateSizes(Axis) override { Note("layout"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    // The label is taken by value: the routine lives on after the call, when a reference to the
    // temporary string would dangle.
    Routine Every(Wait wait, std::string label) {
        for (;;) {
            co_await wait;
            Note(label);
        }
    }
    void Note(const std::string& label) {
        // Searches for the label as a part of the text, so a label contained in an earlier one
        // would be lost, as "date" would be after "update".
        if (frame.find(label) == std::string::npos) frame += (frame.empty() ? "" : " ") + label;
    }
};

TEST_F(LifetimeTest, AFrameRunsItsPartsInOrder) {
    LoadScene("- {name: Row, RowLayout: {childWidth: Preferred}, children: [{name: Cell}, {name: Doomed}]}");
    for (const char* name : {"Cell", "Doomed"}) Find(name).AddComponent<Phases>();
    // Gets creation and start out of the way, so that the frame noted below is an ordinary one.
    RunFrames(2);
    Phases::frame.clear();

    const Ref<Phases> doomed = &Find<Phases>("Doomed");
    doomed->isDestroying = true;
    // Two and a half steps make sure that fixed updates fall due in this frame.
    App().RunFrame(Time::FIXED_STEP * 2.5f);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(Phases::frame, "fixed update routine tween late layout end-of-frame destroyed");
}

TEST_F(LifetimeTest, CreationWaitsForTheFirstActivationAndRunsInsideIt) {
    LoadScene(FAMILY);
    Probe::TakeNotes();
    // Switches the object off from inside its own enabling, before it could start. It must then
    // start at the second activation, without being created twice.
    Probe::When("Hidden:enabled", [] { Find("Hidden").SetActive(false); });
    Find("Hidden").SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::TakeNotes(), "Hidden:created Hidden:enabled Hidden:disabled");
    Find("Hidden").SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::TakeNotes(), "Hidden:enabled Hidden:started");
}

TEST_F(LifetimeTest, EveryHookOfABatchRunsBeforeAnyOfItIsFreed) {
    LoadScene(FAMILY);
    Probe::TakeNotes();
    const Ref<Probe> a = &Find<Probe>("A"), c = &Find<Probe>("C");
    // Destroys C in the middle of the batch. C joins that batch, and its own hook then still
    // reaches A, whose hook has already run.
    Probe::When("A:destroyed", [&] { a->other->GetObject().Destroy(); });
    Probe::When("C:destroyed", [&] { c->other->Note("still there"); });
    Find("A").Destroy();
    // B goes with its parent A already, so this must not add a second set of notes. Hidden was not
    // yet created and has no hooks to run.
    Find("B").Destroy();
    Find("Hidden").Destroy();
    EXPECT_TRUE(a);

    RunFrames();
    EXPECT_EQ(Probe::TakeNotes(), "A:disabled B:disabled A:destroyed B:destroyed C:disabled C:destroyed A:still there");
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
}

TEST_F(LifetimeTest, UnloadingDropsPendingWorkAndSparesWhatIsKept) {
    LoadScene(FAMILY);
    Probe& a = Find<Probe>("A");
    a.StartRoutine(NoteLater(a));
    const Callback<> pending(&a, [&a] { a.Note("late callback"); });
    AllScenes().KeepAcrossScenes(Find("C"));
    Probe::TakeNotes();

    // The callback is called when A is gone and has to do nothing, as must the routine still
    // waiting.
    AllScenes().Unload("test", [&] { pending(); });
    RunSeconds(2);
    EXPECT_EQ(Probe::TakeNotes(), "A:disabled B:disabled A:destroyed B:destroyed");
    EXPECT_FALSE(Find<Probe>("C").other);
}

TEST_F(LifetimeTest, AThrowingHookOrAMissingSceneIsLoggedAndTheFrameGoesOn) {
    Probe::When("A:created", [] { throw std::runtime_error("oops"); });
    bool isAnswered = false;
    AllScenes().Load("nowhere", [&] { isAnswered = true; });
    LoadScene(FAMILY);
    EXPECT_TRUE(isAnswered);
    // The missing scene was asked for first and so is logged first; its callback is answered all
    // the same.
    EXPECT_THAT(TakeErrors(), ElementsAre("unknown scene 'nowhere'", "oops"));
    EXPECT_THAT(Probe::TakeNotes(), HasSubstr("C:started"));
}

TEST_F(LifetimeTest, TheEndOfTheRunDestroysScenesWithTheirHooks) {
    LoadScene(FAMILY);
    // A flag instead of the notes, which are empty after the restart.
    bool isDestroyed = false;
    Probe::When("B:destroyed", [&] { isDestroyed = true; });
    Restart();
    EXPECT_TRUE(isDestroyed);
    EXPECT_EQ(Probe::TakeNotes(), "");
}

}  // namespace
}  // namespace Engine
