/*
 * Plays a window's opening or closing by firing an animator trigger, then sees to it that the end
 * is reported. A request first claims the transition, gives the start notices and keeps the end
 * callback, and Play then fires the trigger and starts a waiting routine. The end arrives from a
 * clip event, from that routine or from the controller being disabled. A non-null
 * currentEndEventCallaback marks an end that is still owed, and EndWait does nothing without it.
 */
#include "kelmor/ui/transition/AnimatorWindowTransitionController.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/AnimatorUtils.h"

namespace Kelmor {

ENGINE_REGISTER(AnimatorWindowTransitionController);

void AnimatorWindowTransitionController::Describe(Engine::Type<AnimatorWindowTransitionController>& type) {
    type.Field("animator", &AnimatorWindowTransitionController::animator)
        .Field("openTriggerName", &AnimatorWindowTransitionController::openTriggerName)
        .Field("closeTriggerName", &AnimatorWindowTransitionController::closeTriggerName)
        .Field("useClipEvent", &AnimatorWindowTransitionController::useClipEvent)
        .Field("onOpenAnimationStart", &AnimatorWindowTransitionController::onOpenAnimationStart)
        .Field("onCloseAnimationStart", &AnimatorWindowTransitionController::onCloseAnimationStart)
        .Field("onOpenAnimationEnd", &AnimatorWindowTransitionController::onOpenAnimationEnd)
        .Field("onCloseAnimationEnd", &AnimatorWindowTransitionController::onCloseAnimationEnd)
        .Action("InvokeEndOpenCallback", &AnimatorWindowTransitionController::InvokeEndOpenCallback)
        .Action("InvokeEndCloseCallback", &AnimatorWindowTransitionController::InvokeEndCloseCallback)
        .Action("SetAnimatorSpeed", &AnimatorWindowTransitionController::SetAnimatorSpeed);
}

void AnimatorWindowTransitionController::PlayOpenTransitionAnimation(Engine::Callback<> onStart,
                                                                     Engine::Callback<> onEnd) {
    if (!TryBeginTransition()) return;
    onOpenAnimationStart.Invoke();
    onStart();
    // Kept in a member because the clip's event carries no callback: InvokeEndOpenCallback looks
    // for it here. It must be in place before Play, which can reach the end before it returns.
    endOpenCallback = std::move(onEnd);
    Play(openTriggerName, endOpenCallback, onOpenAnimationEnd);
}

void AnimatorWindowTransitionController::PlayCloseTransitionAnimation(Engine::Callback<> onStart,
                                                                      Engine::Callback<> onEnd) {
    if (!TryBeginTransition()) return;
    onCloseAnimationStart.Invoke();
    onStart();
    endCloseCallback = std::move(onEnd);
    Play(closeTriggerName, endCloseCallback, onCloseAnimationEnd);
}

void AnimatorWindowTransitionController::SetAnimatorSpeed(float speed) {
    animator->SetSpeed(speed);
}

void AnimatorWindowTransitionController::Play(const std::string& trigger, Engine::Callback<> endCallback,
                                              const Engine::WiredEvent& endEvent) {
    // With no trigger there is nothing to wait for, so the callback runs inside the request
    // itself, and isInTransition falls only after it.
    if (trigger.empty()) {
        endCallback();
        isInTransition = false;
        return;
    }
    currentEndAnimationCallback = std::move(endCallback);
    // Borrowed, not copied. Both callers pass a member of this controller, which outlives the
    // wait; a temporary would leave the pointer dangling.
    currentEndEventCallaback = &endEvent;
    Orvex::AnimatorUtils::TriggerParameter(animator, trigger);
    // Nothing would play on an inactive object or an unavailable animator, so the transition ends
    // here, before the Play call returns.
    if (!GetObject().IsActive() || !Orvex::AnimatorUtils::IsAnimatorAvailable(animator)) return EndWait();
    wait = StartRoutine(WaitForEnd());
}

Engine::Routine AnimatorWindowTransitionController::WaitForEnd() {
    if (useClipEvent) {
        // The clip's event stops this routine, unless the animator is switched off first.
        while (Orvex::AnimatorUtils::IsAnimatorAvailable(animator)) co_await Engine::Wait::NextFrame();
    } else {
        co_await Orvex::AnimatorUtils::WaitAnimationFinish(animator);
    }
    EndWait();
}

void AnimatorWindowTransitionController::EndWait() {
    // Makes a repeated ending harmless, such as being disabled while idle or after the clip has
    // already reported.
    if (!currentEndEventCallaback) return;
    useClipEvent ? EndByClipEvent(currentEndAnimationCallback, *currentEndEventCallaback) : FinishAutoWaitAnimation();
}

// The pointer and the flag are cleared before anyone is told, so code run by the callback or the
// event already finds the transition over.
void AnimatorWindowTransitionController::EndByClipEvent(const Engine::Callback<>& endCallback,
                                                        const Engine::WiredEvent& endEvent) {
    wait.Stop();
    currentEndEventCallaback = nullptr;
    isInTransition = false;
    endCallback();
    endEvent.Invoke();
}

// Called by EndWait alone, whose null check the dereference below relies on. The order differs
// from EndByClipEvent: the event comes before the callback, and isInTransition stays true through
// both.
void AnimatorWindowTransitionController::FinishAutoWaitAnimation() {
    // Taken first: a close may hide this very object, which would end the wait a second time.
    const Engine::WiredEvent& endEvent = *std::exchange(currentEndEventCallaback, nullptr);
    const Engine::Callback<> endCallback = std::exchange(currentEndAnimationCallback, nullptr);
    wait.Stop();
    endEvent.Invoke();
    endCallback();
    isInTransition = false;
}

}  // namespace Kelmor
