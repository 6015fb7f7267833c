#pragma once

#include "engine/reflect/WiredEvent.h"
#include "kelmor/ui/transition/WindowTransitionController.h"

namespace Kelmor {

class TweenAnimation;

/// Opens and closes a window with two tween animations. One that cannot play begins and ends at once.
class TweenWindowTransitionController : public WindowTransitionController {
public:
    static void Describe(Engine::Type<TweenWindowTransitionController>& type);

    void PlayOpenTransitionAnimation(Engine::Callback<> onStart, Engine::Callback<> onEnd) override;
    void PlayCloseTransitionAnimation(Engine::Callback<> onStart, Engine::Callback<> onEnd) override;
    /// Freezes it midway and reports no end: a window that was closing stays open.
    void ForceStopTransition() override;

private:
    void Play(TweenAnimation& animation, const Engine::WiredEvent& startEvent, const Engine::WiredEvent& endEvent,
              const Engine::Callback<>& onStart, const Engine::Callback<>& onEnd);

    Engine::Ref<TweenAnimation> openAnimation;
    Engine::Ref<TweenAnimation> closeAnimation;
    Engine::WiredEvent onOpenStart, onOpenEnd, onCloseStart, onCloseEnd;
};

}  // namespace Kelmor
