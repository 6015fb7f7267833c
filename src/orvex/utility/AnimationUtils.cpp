/*
 * Plays three short tween movements on a transform: a scale punch, a scale shake and a rotation
 * shake. The warning entry point picks one by its enum value and asks for running tweens to be
 * completed first.
 */
#include "orvex/utility/AnimationUtils.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Orvex::AnimationUtils {

namespace Tweens = Engine::Tweens;

namespace {

// Shared by Bounce and Shake, which differ in what they move, how far and how long.
constexpr Tweens::Shake TREMBLE{.vibrations = 10, .randomness = 90, .fadeOut = true};

void CompleteTweens(const Engine::Transform& target) {
    Tweens::CompleteAll(target, Engine::TweenCallbacks::Skip);
}

}  // namespace

void DoWarningAnimation(Engine::Transform& targetTransform, AnimationMovement motion) {
    switch (motion) {
        case AnimationMovement::Punch: return Punch(targetTransform, true);
        case AnimationMovement::Bounce: return Bounce(targetTransform, true);
        case AnimationMovement::Shake: return Shake(targetTransform, true);
    }
}

void Punch(Engine::Transform& target, bool autoComplete) {
    // A punch begun while another has the scale at 1.2 would otherwise start from that enlarged
    // scale.
    if (autoComplete) CompleteTweens(target);
    Tweens::PunchScale(target, {0.4f, 0.4f}, 0.3f, /*vibrations=*/1, /*elasticity=*/0);
}

void Bounce(Engine::Transform& target, bool autoComplete) {
    if (autoComplete) CompleteTweens(target);
    Tweens::ShakeScale(target, {0.2f, 0.2f}, 0.1f, TREMBLE);
}

void Shake(Engine::Transform& target, bool autoComplete) {
    if (autoComplete) CompleteTweens(target);
    Tweens::ShakeRotation(target, 10, 0.15f, TREMBLE);
}

}  // namespace Orvex::AnimationUtils
