/*
 * Checks when routines, written as C++ coroutines, start, wait, nest and end. The fixture's small
 * routines append to a shared trace, which the tests compare after running a known number of
 * frames. An owner component holds the routines, so its state decides whether they may go on.
 */
#include "engine/core/Time.h"
#include "support/GameTest.h"
#include "support/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;

class RoutineTest : public Testing::GameTest {
protected:
    // Parameters are taken by value because the coroutine outlives the call; a reference could
    // dangle after the wait.
    Routine Step(Wait wait, std::string label, Callback<> then = {}) {
        co_await wait;
        trace += label;
        then();
    }
    Routine Immediate(Callback<> action) {
        action();
        // Makes this a coroutine although it never waits.
        co_return;
    }
    Routine Chain(Routine first, Routine second) {
        co_await first;
        trace += "-";
        co_await second;
    }

    Probe& owner = Object::Create("Owner").AddComponent<Probe>();
    std::string trace;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndNestsWithoutLosingAFrame) {
    const RoutineHandle handle = owner.StartRoutine(
        Chain(Immediate([&] { trace += "a"; }), Chain(Step(Wait::Seconds(0.5f), "b"), Step(Wait::EndOfFrame(), "c"))));
    EXPECT_EQ(trace, "a-");
    // Half a second is 30 frames, so nothing may happen in 29. In the next one b ends its wait,
    // and c follows at the end of that same frame.
    RunFrames(29);
    EXPECT_EQ(trace, "a-");
    RunFrames();
    EXPECT_EQ(trace, "a-b-c");
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST_F(RoutineTest, AWaitBegunEarlyInAFrameEndsInALaterOne) {
    // The wait begins inside the first frame and, though it lasts 0 s, must not end there.
    Probe::When("Owner:started", [&] { owner.StartRoutine(Step(Wait::Seconds(0), "a")); });
    RunFrames();
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "a");
}

TEST_F(RoutineTest, PausingHoldsOnlyScaledWaits) {
    Time::SetScale(0);
    owner.StartRoutine(Step(Wait::Seconds(0.1f), "scaled "));
    const RoutineHandle unscaled = owner.StartRoutine(Step(Wait::UnscaledSeconds(0.1f), "unscaled "));
    owner.StartRoutine(Step(unscaled.Finished(), "after "));
    owner.StartRoutine(Step(Wait::NextFrame(), "frame "));
    RunSeconds(1);
    EXPECT_EQ(trace, "frame unscaled after ");
}

TEST_F(RoutineTest, MayStopItselfEvenBeforeItsHandleIsKnown) {
    const RoutineHandle handle =
        owner.StartRoutine(Chain(Immediate([&] { owner.StopAllRoutines(); }), Step(Wait::NextFrame(), "never")));
    EXPECT_FALSE(handle.IsRunning());
    RunFrames(2);
    EXPECT_EQ(trace, "");
}

TEST_F(RoutineTest, EndsWithDeactivationOrDestructionButNotWithDisabling) {
    owner.StartRoutine(Step(Wait::NextFrame(), "deactivated"));
    owner.GetObject().SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(Step(Wait::NextFrame(), "inactive")).IsRunning());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("inactive")));
    // Activating the owner again does not revive the routine that was ended.
    owner.GetObject().SetActive(true);

    owner.StartRoutine(
        Chain(Step(Wait::NextFrame(), "a", [&] { owner.GetObject().Destroy(); }), Step(Wait::NextFrame(), "b")));
    owner.SetEnabled(false);
    RunFrames(3);
    // Destroying the owner lets the current step finish, hence the dash, but b would need another
    // frame.
    EXPECT_EQ(trace, "a-");
}

TEST_F(RoutineTest, AnExceptionEndsItsCallersAndSparesOtherRoutines) {
    owner.StartRoutine(
        Chain(Step(Wait::NextFrame(), "a", [] { throw std::runtime_error("oops"); }), Step(Wait::NextFrame(), "b")));
    owner.StartRoutine(Step(Wait::NextFrame(), "c"));
    RunFrames(3);
    // No dash follows a, because the exception also ends the Chain that awaited it.
    EXPECT_EQ(trace, "ac");
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

}  // namespace
}  // namespace Engine
