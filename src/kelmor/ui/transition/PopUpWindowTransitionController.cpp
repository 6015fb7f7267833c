/*
 * Opens a window by growing it out of a point and closes it by shrinking it back in. Both
 * directions claim the transition, give the start notices, build a motion from WindowMotion and
 * hand it to Run, which keeps the tween and reports its end. A forced stop completes that same
 * tween, so it ends by the ordinary path.
 */
#include "kelmor/ui/transition/PopUpWindowTransitionController.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/ui/transition/WindowMotion.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {

ENGINE_REGISTER(PopUpWindowTransitionController);

void PopUpWindowTransitionController::Describe(Engine::Type<PopUpWindowTransitionController>& type) {
    type.Field("openTransitionDuration", &PopUpWindowTransitionController::openTransitionDuration)
        .Field("openEaseType", &PopUpWindowTransitionController::openEaseType)
        .Field("closeTransitionDuration", &PopUpWindowTransitionController::closeTransitionDuration)
        .Field("closeEaseType", &PopUpWindowTransitionController::closeEaseType)
        .Field("useComponentReference", &PopUpWindowTransitionController::useComponentReference)
        .Field("defaultClosedWorldPosition", &PopUpWindowTransitionController::defaultClosedWorldPosition)
        .Field("defaultClosedWorldPositionReference",
               &PopUpWindowTransitionController::defaultClosedWorldPositionReference)
        .Field("onOpenAnimationStart", &PopUpWindowTransitionController::onOpenAnimationStart)
        .Field("onCloseAnimationStart", &PopUpWindowTransitionController::onCloseAnimationStart)
        .Field("onOpenAnimationEnd", &PopUpWindowTransitionController::onOpenAnimationEnd)
        .Field("onCloseAnimationEnd", &PopUpWindowTransitionController::onCloseAnimationEnd);
}

void PopUpWindowTransitionController::PlayOpenTransitionAnimation(Engine::Callback<> onStart,
                                                                  Engine::Callback<> onEnd) {
    if (!TryBeginTransition()) return;
    // At the start the wired event precedes the caller's callback; at the end, in Run, the
    // callback comes first.
    onOpenAnimationStart.Invoke();
    onStart();
    Run(WindowMotion::GrowFrom(GetTransform(), GetClosedPlace(), openTransitionDuration, openEaseType), onEnd,
        onOpenAnimationEnd);
}

void PopUpWindowTransitionController::PlayCloseTransitionAnimation(Engine::Callback<> onStart,
                                                                   Engine::Callback<> onEnd) {
    if (!TryBeginTransition()) return;
    onCloseAnimationStart.Invoke();
    onStart();
    Run(WindowMotion::ShrinkInto(GetTransform(), GetClosedPlace(), closeTransitionDuration, closeEaseType), onEnd,
        onCloseAnimationEnd);
}

void PopUpWindowTransitionController::ForceStopTransition() {
    // The member is emptied before the tween completes. If the end callback starts another
    // transition, Run stores the new tween there, and nothing afterwards overwrites it.
    std::exchange(runningSequence, {}).Complete();
}

// Looked up afresh for each transition. The result is null when the chosen source is unset: the
// flag picks one source, and the other is not tried as a fallback.
const Engine::Transform* PopUpWindowTransitionController::GetClosedPlace() const {
    if (!useComponentReference) return defaultClosedWorldPosition.Get();
    return defaultClosedWorldPositionReference ? defaultClosedWorldPositionReference->GetComponent<Engine::Transform>()
                                               : nullptr;
}

void PopUpWindowTransitionController::Run(const Engine::Tween& motion, const Engine::Callback<>& onEnd,
                                          const Engine::WiredEvent& endEvent) {
    // The callback is copied because the caller's parameter is gone by the time the tween
    // completes. The event is captured by reference, which holds only because both callers pass
    // members of this controller.
    const auto finish = [this, onEnd, &endEvent] {
        // Cleared first, so that the callback and the event both find the transition finished.
        isInTransition = false;
        onEnd();
        endEvent.Invoke();
    };
    runningSequence = motion.Unscaled().OnComplete({this, finish});
}

}  // namespace Kelmor
