/*
 * Runs tweens and sequences on a single box in a loaded scene and checks where the box stands and
 * which callbacks ran. A tween made in a test does nothing until frames are run or it is completed
 * by hand. The callbacks append words to one shared string, which records their order as well as
 * their number.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

class TweenTest : public Testing::GameTest {
protected:
    TweenTest() {
        LoadScene("- {name: Box}");
        box = &Find("Box").GetTransform();
    }

    // Linear easing makes the expected positions plain fractions of the way, such as 50 at half of
    // a slide from 0 to 100.
    Tween Slide(float x, float seconds) { return Tweens::MoveLocal(*box, {x, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return box->LocalPosition().x; }
    Callback<> Note(const char* note) {
        return [this, note] { notes += note; };
    }

    Ref<Transform> box;
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEndsExactlyOnce) {
    const Tween tween = Tweens::MoveLocal(*box, {110, 0}, 1).OnStart(Note("start ")).OnComplete(Note("end"));
    box->SetLocalPosition({10, 0});
    RunSeconds(0.5f);
    // The start is read after the move to 10, and the default ease has covered three quarters by
    // half time: 10 + 0.75 * 100 = 85. A start read at creation would give 82.5.
    EXPECT_NEAR(X(), 85, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 110);
    EXPECT_FALSE(tween.IsActive());

    // Neither an ended handle nor an empty one may fail or run a callback again.
    tween.Complete();
    RunFrames(2);
    Tween().Loop().Complete();
    EXPECT_EQ(notes, "start end");
}

TEST_F(TweenTest, OnlyUnscaledAndInstantTweensRunWhilePaused) {
    Time::SetScale(0);
    RunFrames();
    Slide(100, 0.1f).OnStart(Note("scaled "));
    Tweens::After(0.1f, Note("unscaled ")).Unscaled();
    Tweens::Interval(0).OnStart(Note("instant ")).OnComplete(Note("done "));
    RunSeconds(1);
    EXPECT_EQ(notes, "instant done unscaled ");
}

TEST_F(TweenTest, OutlivesDeactivationButNotItsTarget) {
    const Tween tween = Slide(60, 1).OnComplete(Note("lone "));
    // The sequence has no target itself, so losing the box drops its step without a callback, yet
    // the sequence still completes.
    Tweens::NewSequence().Append(Tweens::Scale(*box, {2, 2}, 1).OnComplete(Note("step "))).OnComplete(Note("sequence"));
    box->GetObject().SetActive(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 30, 0.01f);

    box->GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(tween.IsActive());
    RunSeconds(1);
    EXPECT_EQ(notes, "sequence");
}

TEST_F(TweenTest, KillsAndCompletesByTarget) {
    Slide(100, 1).OnComplete(Note("skipped "));
    Tweens::After(1, Note("bystander "));
    Tweens::CompleteAll(*box, TweenCallbacks::Skip);
    EXPECT_EQ(X(), 100);

    Tweens::NewSequence().Append(Slide(0, 1)).SetTarget(*box).OnComplete(Note("killed "));
    RunSeconds(0.25f);
    Tweens::KillAll(*box);
    RunSeconds(1);
    EXPECT_NEAR(X(), 75, 0.01f);
    EXPECT_EQ(notes, "bystander ");
}

TEST_F(TweenTest, ASequencePlacesItsSteps) {
    // The slide takes seconds 1 to 2, the joined call starts with it and fires at 1.5, and the
    // nested sequence takes 2 to 3. The insert at 0.25 adds no length.
    const Sequence sequence = Tweens::NewSequence()
                                  .AppendInterval(1)
                                  .Append(Slide(100, 1))
                                  .Join(Tweens::After(0.5f, Note("joined ")))
                                  .Append(Tweens::NewSequence().Append(Slide(0, 1)).OnComplete(Note("nested ")))
                                  .Insert(0.25f, Tweens::After(0, Note("inserted ")))
                                  .AppendCallback(Note("last"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 3);
    RunSeconds(1.5f);
    EXPECT_NEAR(X(), 50, 0.01f);
    EXPECT_EQ(notes, "inserted joined ");
    RunSeconds(0.75f);
    EXPECT_NEAR(X(), 75, 0.01f);

    sequence.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "inserted joined nested last");
}

TEST_F(TweenTest, EachRoundOfALoopStartsFromTheSameValues) {
    const Tween loop =
        Tweens::NewSequence().AppendInterval(0.5f).Append(Slide(10, 0.25f)).Append(Slide(30, 0.25f)).Loop();
    Tweens::NewSequence().AppendInterval(1).AppendCallback(Note("round ")).Loop(2).OnComplete(Note("end"));
    // A round lasts 1 second, so 3.25 falls in the pause of the fourth: the box is back at 0, not
    // left at 30.
    RunSeconds(3.25f);
    EXPECT_EQ(X(), 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 10, 0.01f);
    EXPECT_EQ(notes, "round round end");

    loop.Complete();
    EXPECT_EQ(X(), 30);
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(TweenTest, ACompletionMayDestroyItsTargetAndStartAndEndOthers) {
    Tween self, victim;
    self = Slide(1, 0).OnComplete({box.Get(), [&] {
                                       self.Complete();
                                       self.Kill();
                                       victim.Kill();
                                       box->GetObject().Destroy();
                                       for (int i = 0; i < 100; ++i) Slide(5, 0).OnComplete(Note("orphan "));
                                       Tweens::After(0, Note("heir"));
                                       notes += "self ";
                                   }});
    victim = Tweens::After(0, Note("victim "));
    RunFrames();
    EXPECT_EQ(notes, "self ");
    RunFrames(2);
    // The orphans go with the destroyed box, while the heir, which has no target, runs in a later
    // frame.
    EXPECT_EQ(notes, "self heir");
}

TEST_F(TweenTest, AStepMayCompleteOrKillItsOwnSequence) {
    // The handle has to exist before its steps, since their callbacks capture it; Append on it
    // then changes the same sequence.
    const Sequence completed = Tweens::NewSequence();
    completed.Append(Tweens::Progress(1, [&](float) { completed.Complete(); }).OnComplete(Note("a ")))
        .AppendCallback(Note("b "))
        .OnComplete(Note("end "));
    const Sequence killed = Tweens::NewSequence();
    killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note("c ")).OnComplete(Note("never"));
    RunFrames();
    EXPECT_EQ(notes, "a b end ");
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndStopsNothingElse) {
    Tweens::NewSequence().AppendCallback([] { throw std::runtime_error("oops"); }).AppendCallback(Note("rest"));
    Tweens::After(0, Note("other "));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("oops"));
    // The order shows that the throwing sequence goes on only after the other tween has had its
    // turn.
    EXPECT_EQ(notes, "other rest");
}

TEST_F(TweenTest, PunchesAndShakesStayInBoundsAndEndWhereTheyBegan) {
    box->SetLocalScale({2, 2});
    box->SetLocalRotation(90);
    Tweens::PunchScale(*box, {0.4f, 0.4f}, 0.3f, 1, 0);
    Tweens::ShakeRotation(*box, 10, 0.3f);
    float largest = 0, furthest = 0;
    // The 18 frames have to cover the 0.3 seconds, since the exact values after the loop expect
    // both effects to be over.
    for (int frame = 0; frame < 18; ++frame) {
        RunFrames();
        ASSERT_GE(box->LocalScale().x, 2);
        largest = std::max(largest, box->LocalScale().x);
        furthest = std::max(furthest, std::abs(box->LocalRotation() - 90));
    }
    EXPECT_NEAR(largest, 2.4f, 0.001f);
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(1), testing::Le(10)));
    EXPECT_EQ(box->LocalScale(), Vec2(2));
    EXPECT_EQ(box->LocalRotation(), 90);
}

TEST_F(TweenTest, TurnsTheShorterWayRound) {
    box->SetLocalRotation(350);
    Tweens::Rotate(*box, 30, 1).SetEase(Ease::Linear);
    // From 350 to 30 is 40 degrees forwards, so half way is 370, read as 10; the way back would
    // give 190.
    RunSeconds(0.5f);
    EXPECT_NEAR(box->LocalRotation(), 10, 0.01f);
}

}  // namespace
}  // namespace Engine
