#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Transform;

/// Starts tweens. Each first moves in the frame's next tween step, in scaled time and with `DEFAULT_EASE` unless told
/// otherwise, and reads its start value only then. It goes on while its target is inactive, and ends silently when the
/// target is destroyed. Of two that change one value, the younger wins.
namespace Tweens {

/// Calls `apply` with the eased share of the way, last of all with exactly 1. The callback's owner is the target.
Tween Progress(float seconds, Callback<float> apply);

/// Calls `apply` with a number, vector or colour on its way between two values. The callback's owner is the target.
template <class T>
Tween Value(T from, std::type_identity_t<T> to, float seconds, Callback<std::type_identity_t<T>> apply) {
    return Progress(seconds, {apply.Owner(), [=](float progress) { apply(Lerp(from, to, progress)); }});
}

/// Takes any value of `target` to `to`: `Property(*source, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, 2)`.
template <class Target, class Get, class Set, class T>
Tween Property(Target& target, Get get, Set set, T to, float seconds) {
    return Progress(seconds, {&target, [=, &target, from = std::optional<T>()](float progress) mutable {
                                  if (!from) from = std::invoke(get, target);
                                  std::invoke(set, target, Lerp(*from, to, progress));
                              }});
}

Tween MoveLocal(Transform& transform, Vec2 to, float seconds);
Tween MoveWorld(Transform& transform, Vec2 to, float seconds);
Tween MoveAnchored(Transform& transform, Vec2 to, float seconds);
Tween Scale(Transform& transform, Vec2 to, float seconds);
/// Turns the shorter way round to a local angle.
Tween Rotate(Transform& transform, float degrees, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);

/// Swells by `punch` and settles back, in ever smaller `vibrations`. Between them it shrinks below its own scale by the
/// share `elasticity` of the swing.
Tween PunchScale(Transform& transform, Vec2 punch, float seconds, int vibrations, float elasticity);

struct Shake {
    int vibrations = 10;
    /// How many degrees each swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// These end exactly where they began.
Tween ShakeScale(Transform& transform, Vec2 strength, float seconds, Shake shake = {});
Tween ShakeRotation(Transform& transform, float degrees, float seconds, Shake shake = {});

/// Only takes time.
Tween Interval(float seconds);
Tween After(float seconds, Callback<> callback);
Sequence NewSequence();

/// These reach every tween of `target` but those that are steps of a sequence.
void KillAll(const Tracked& target);
void CompleteAll(const Tracked& target, TweenCallbacks callbacks);

}  // namespace Tweens
}  // namespace Engine
