#pragma once

#include <string>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/ui/transition/WindowTransitionController.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Kelmor {

/// Opens and closes a window with an animator's triggers. Either the clips report their own end, or the controller
/// waits for it. A transition also ends when the controller or the animator is switched off.
class AnimatorWindowTransitionController : public WindowTransitionController {
public:
    static void Describe(Engine::Type<AnimatorWindowTransitionController>& type);

    void PlayOpenTransitionAnimation(Engine::Callback<> onStart, Engine::Callback<> onEnd) override;
    void PlayCloseTransitionAnimation(Engine::Callback<> onStart, Engine::Callback<> onEnd) override;
    /// It cannot be stopped.
    void ForceStopTransition() override {}

    // For the events at the ends of the clips.
    void InvokeEndOpenCallback() { EndByClipEvent(endOpenCallback, onOpenAnimationEnd); }
    void InvokeEndCloseCallback() { EndByClipEvent(endCloseCallback, onCloseAnimationEnd); }

    void SetAnimatorSpeed(float speed);

protected:
    void OnDisabled() override { EndWait(); }

private:
    void Play(const std::string& trigger, Engine::Callback<> endCallback, const Engine::WiredEvent& endEvent);
    Engine::Routine WaitForEnd();
    void EndWait();
    void EndByClipEvent(const Engine::Callback<>& endCallback, const Engine::WiredEvent& endEvent);
    void FinishAutoWaitAnimation();

    Engine::Ref<Engine::Animator> animator;
    std::string openTriggerName = "Open";  // Empty for no animation.
    std::string closeTriggerName = "Close";
    bool useClipEvent = true;
    Engine::WiredEvent onOpenAnimationStart, onCloseAnimationStart, onOpenAnimationEnd, onCloseAnimationEnd;

    Engine::Callback<> endOpenCallback;
    Engine::Callback<> endCloseCallback;
    // Of the clip that is being waited for. There is no event while there is no wait.
    Engine::Callback<> currentEndAnimationCallback;
    const Engine::WiredEvent* currentEndEventCallaback = nullptr;
    Engine::RoutineHandle wait;
};

}  // namespace Kelmor
