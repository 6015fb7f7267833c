/*
 * Plays a list of tween steps, either joined in one sequence or chained so that each completed
 * step starts the next. The tween in progress is kept in runningSequence, which stopping and
 * force-finishing act on. Both modes end in Finish, which frees the animation before calling back.
 */
#include "kelmor/ui/transition/TweenAnimation.h"

#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"

namespace Kelmor {

ENGINE_REGISTER(TweenAnimation);

void TweenAnimation::Describe(Engine::Type<TweenAnimation>& type) {
    type.Field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
        .Field("parallel", &TweenAnimation::parallel)
        .Field("animationList", &TweenAnimation::animationList)
        .Field("onAnimationStart", &TweenAnimation::onAnimationStart)
        .Action("PlayAnimation", [](TweenAnimation& animation) { animation.PlayAnimation(); })
        .Action("StopAnimation", &TweenAnimation::StopAnimation)
        .Action("ForceFinishAnimation", &TweenAnimation::ForceFinishAnimation);
}

void TweenAnimation::PlayAnimation(Engine::Callback<> callback) {
    if (!CanPlay()) return;
    // Raised before the start event, so a listener that asks for another playing is turned away by
    // CanPlay.
    isInAnimation = true;
    ++playCount;
    onAnimationStart.Invoke();
    parallel ? PlayParalelAnimation(callback) : PlaySequenceAnimation(0, callback);
}

void TweenAnimation::StopAnimation() {
    runningSequence.Kill();
    isInAnimation = false;
}

void TweenAnimation::ForceFinishAnimation() {
    // One after another, completing a step starts the next, so three steps take three passes; in
    // parallel one pass is enough. If the final callback plays the animation again, playCount goes
    // from, say, 1 to 2, and the loop leaves the new playing alone.
    for (const int play = playCount; play == playCount && runningSequence.IsActive();) {
        const Engine::Tween step = runningSequence;  // Its completion replaces the member.
        step.Complete();
    }
}

void TweenAnimation::PlayParalelAnimation(const Engine::Callback<>& callback) {
    const Engine::Sequence sequence = NewSequence();
    for (const TweenData& step : animationList) sequence.Join(step.BuildTween());
    sequence.OnComplete({this, [this, callback] { Finish(callback); }});
}

void TweenAnimation::PlaySequenceAnimation(size_t index, const Engine::Callback<>& callback) {
    if (index >= animationList.size()) return Finish(callback);
    // A step is built only when its turn comes, so a relative move starts from where the earlier
    // steps left its target. The index and the callback are copied, as the lambda outlives this
    // call.
    NewSequence().Append(animationList[index].BuildTween()).OnComplete({this, [=, this] {
                                                                            PlaySequenceAnimation(index + 1, callback);
                                                                        }});
}

Engine::Sequence TweenAnimation::NewSequence() {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    runningSequence = sequence.Unscaled(ignoreTimeScale).SetTarget(*this);
    return sequence;
}

void TweenAnimation::Finish(const Engine::Callback<>& callback) {
    // Cleared before the callback, which may therefore play this animation again.
    isInAnimation = false;
    callback();
}

}  // namespace Kelmor
