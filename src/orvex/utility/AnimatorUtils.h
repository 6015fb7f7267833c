#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace Engine {
class Animator;
struct AnimationClip;
}  // namespace Engine

/// Operations on an animator that may be missing or switched off, where they do nothing.
namespace Orvex::AnimatorUtils {

using AnimatorRef = Engine::Ref<Engine::Animator>;

/// It exists, and is active and enabled.
bool IsAnimatorAvailable(const AnimatorRef& animator);
void TriggerParameter(const AnimatorRef& animator, std::string_view parameter);
void PlayState(const AnimatorRef& animator, std::string_view stateName);

/// Also starts it over, and shows its first pose at once.
void EnableAnimator(const AnimatorRef& animator);
void DisableAnimator(const AnimatorRef& animator);

const Engine::AnimationClip* GetCurrentAnimationClip(const AnimatorRef& animator);

/// Waits until the animator has left the clip that it plays now and has played the next one to its end, then calls
/// back. It also ends when the animator has no clip at all, or is no longer available. Never within the same frame.
Engine::Routine WaitAnimationFinish(AnimatorRef animator, Engine::Callback<> callback = {});

}  // namespace Orvex::AnimatorUtils
