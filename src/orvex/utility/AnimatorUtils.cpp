/*
 * Wraps animator calls in checks for a missing or inactive animator, and offers a routine that
 * waits for the next clip to finish. The routine polls once a frame and compares the current clip
 * with the one noted at its start.
 */
#include "orvex/utility/AnimatorUtils.h"

#include "engine/animation/Animator.h"

namespace Orvex::AnimatorUtils {

using Engine::AnimationClip;

namespace {

constexpr float WARM_UP_TIME = 0.1f;  // seconds

bool HasPlayedAnotherClip(const Engine::Animator& animator, const AnimationClip* startingClip) {
    // Normalized time 1 means one full pass, so a new clip at 0.6 keeps the wait going, as does a
    // transition.
    return animator.CurrentClip() != startingClip && !animator.IsInTransition() && animator.NormalizedTime() >= 1;
}

}  // namespace

bool IsAnimatorAvailable(const AnimatorRef& animator) {
    return animator && animator->IsActiveAndEnabled();
}

void TriggerParameter(const AnimatorRef& animator, std::string_view parameter) {
    if (IsAnimatorAvailable(animator)) animator->SetTrigger(parameter);
}

void PlayState(const AnimatorRef& animator, std::string_view stateName) {
    if (IsAnimatorAvailable(animator)) animator->Play(stateName);
}

void EnableAnimator(const AnimatorRef& animator) {
    if (!animator) return;
    animator->SetEnabled(true);
    // Rebinding resets the animator, so the advance has to follow it to leave a pose applied.
    animator->Rebind();
    animator->Advance(WARM_UP_TIME);
}

void DisableAnimator(const AnimatorRef& animator) {
    if (animator) animator->SetEnabled(false);
}

const AnimationClip* GetCurrentAnimationClip(const AnimatorRef& animator) {
    return animator ? animator->CurrentClip() : nullptr;
}

// Takes the animator by value, since a reference could dangle once the coroutine suspends.
Engine::Routine WaitAnimationFinish(AnimatorRef animator, Engine::Callback<> callback) {
    const AnimationClip* startingClip = GetCurrentAnimationClip(animator);
    for (bool isFirstCheck = true;; isFirstCheck = false) {
        co_await Engine::Wait::NextFrame();
        // The availability test comes first and guards the dereference. Losing the animator still
        // leads to the callback.
        if (!IsAnimatorAvailable(animator) || HasPlayedAnotherClip(*animator, startingClip)) break;
        // At the first check the animator may not have had its own update yet.
        if (!isFirstCheck && !startingClip && !animator->CurrentClip()) break;
    }
    callback();
}

}  // namespace Orvex::AnimatorUtils
