/*
 * Opens and closes a window by delegating to one TweenAnimation for each direction. Both requests
 * go through Play, which claims the transition, gives the start notices and passes on a closure
 * that reports the end. A forced stop bypasses that closure.
 */
#include "kelmor/ui/transition/TweenWindowTransitionController.h"

#include "engine/reflect/Type.h"
#include "kelmor/ui/transition/TweenAnimation.h"

namespace Kelmor {

ENGINE_REGISTER(TweenWindowTransitionController);

void TweenWindowTransitionController::Describe(Engine::Type<TweenWindowTransitionController>& type) {
    type.Required("openAnimation", &TweenWindowTransitionController::openAnimation)
        .Required("closeAnimation", &TweenWindowTransitionController::closeAnimation)
        .Field("onOpenStart", &TweenWindowTransitionController::onOpenStart)
        .Field("onOpenEnd", &TweenWindowTransitionController::onOpenEnd)
        .Field("onCloseStart", &TweenWindowTransitionController::onCloseStart)
        .Field("onCloseEnd", &TweenWindowTransitionController::onCloseEnd);
}

void TweenWindowTransitionController::PlayOpenTransitionAnimation(Engine::Callback<> onStart,
                                                                  Engine::Callback<> onEnd) {
    Play(*openAnimation, onOpenStart, onOpenEnd, onStart, onEnd);
}

void TweenWindowTransitionController::PlayCloseTransitionAnimation(Engine::Callback<> onStart,
                                                                   Engine::Callback<> onEnd) {
    Play(*closeAnimation, onCloseStart, onCloseEnd, onStart, onEnd);
}

// Both are stopped because nothing here records which one is running. StopAnimation does not call
// back, so the flag has to be cleared by hand.
void TweenWindowTransitionController::ForceStopTransition() {
    openAnimation->StopAnimation();
    closeAnimation->StopAnimation();
    isInTransition = false;
}

void TweenWindowTransitionController::Play(TweenAnimation& animation, const Engine::WiredEvent& startEvent,
                                           const Engine::WiredEvent& endEvent, const Engine::Callback<>& onStart,
                                           const Engine::Callback<>& onEnd) {
    if (!TryBeginTransition()) return;
    onStart();
    startEvent.Invoke();
    // The callback is copied to outlast this call, while the event is held by reference and must
    // be a member, as both callers make it.
    const auto finish = [this, onEnd, &endEvent] {
        isInTransition = false;
        onEnd();
        endEvent.Invoke();
    };
    // PlayAnimation drops its callback when it cannot play, for example with an empty step list.
    // Without this check the end would go unreported and isInTransition would stay true.
    animation.CanPlay() ? animation.PlayAnimation({this, finish}) : finish();
}

}  // namespace Kelmor
