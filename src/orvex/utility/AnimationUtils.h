#pragma once

namespace Engine {
class Transform;
}

/// Short movements that draw the eye to something. `autoComplete` first takes the target's running tweens to their
/// end, without their callbacks, so that a movement begun during another leaves no trace.
namespace Orvex::AnimationUtils {

enum class AnimationMovement { Punch, Bounce, Shake };

/// Always completes the running tweens first.
void DoWarningAnimation(Engine::Transform& targetTransform, AnimationMovement motion);

void Punch(Engine::Transform& target, bool autoComplete);
void Bounce(Engine::Transform& target, bool autoComplete);
void Shake(Engine::Transform& target, bool autoComplete);

}  // namespace Orvex::AnimationUtils
