/*
 * Builds the ready-made tweens out of ProgressPlayback. Each becomes a callback that turns a share
 * of the way into a value and sets it on the target; moves, fades and turns go through Property,
 * punches and shakes through Swing. The runner owns the result, and the caller gets a handle.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Keyframes.h"
#include "engine/tween/SequencePlayback.h"
#include "engine/tween/TweenRunner.h"

namespace Engine::Tweens {
namespace {

/// Apart from the game's generator, so that a shake more or less changes no draw that matters.
struct ShakeGenerator : RandomGenerator {};

/// Offsets that leave zero, reach each of `swings` in turn and come back, over the times 0 to 1.
template <class T>
Keyframes<T> ThroughSwings(const std::vector<T>& swings) {
    // The one key made here is at time 0 with the default value.
    std::vector<typename Keyframes<T>::Key> keys(1);
    for (const T& swing : swings) {
        // The count of keys so far is the place of the next: two swings land at 1/3 and 2/3.
        // Without swings, only the two resting keys remain and nothing moves.
        keys.push_back({static_cast<float>(keys.size()) / static_cast<float>(swings.size() + 1), swing});
    }
    keys.push_back({.time = 1});
    return Keyframes<T>(std::move(keys));
}

// Adds the offsets to the value found at the first call. That value is kept for later rounds and
// rewinds, and each call sets the sum afresh, so no error builds up.
template <class T, class Get, class Set>
Tween Swing(Transform& transform, Get get, Set set, const std::vector<T>& swings, float seconds) {
    auto apply = [=, &transform, offsets = ThroughSwings(swings), rest = std::optional<T>()](float progress) mutable {
        if (!rest) rest = std::invoke(get, transform);
        std::invoke(set, transform, *rest + offsets.Evaluate(progress));
    };
    // The keys already shape the motion, so the default ease is replaced. As the callback's owner,
    // the transform is also the target, which ends the tween before the reference can dangle.
    return Progress(seconds, {&transform, std::move(apply)}).SetEase(Ease::Linear);
}

// Falls evenly without reaching zero: a count of 4 gives 1, 0.75, 0.5 and 0.25.
float Fading(int swing, int count) {
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

/// Points within the unit circle, each roughly opposite the one before.
std::vector<Vec2> ShakeSwings(const Shake& shake) {
    RandomGenerator& random = Service<ShakeGenerator>();
    std::vector<Vec2> swings;
    float degrees = random.Range(0.0f, 360.0f);
    for (int i = 0; i < shake.vibrations; ++i) {
        const float radians = degrees * DEGREES_TO_RADIANS;
        swings.push_back(Vec2(std::cos(radians), std::sin(radians)) *
                         (shake.fadeOut ? Fading(i, shake.vibrations) : 1));
        // A randomness of 90 turns the next swing by 90 to 270 degrees; 0 sends it straight back.
        degrees += 180 + random.Range(-shake.randomness, shake.randomness);
    }
    return swings;
}

}  // namespace

Tween Progress(float seconds, Callback<float> apply) {
    return Tween(Service<TweenRunner>().Add(std::make_unique<ProgressPlayback>(seconds, std::move(apply))));
}

Tween MoveLocal(Transform& transform, Vec2 to, float seconds) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween MoveWorld(Transform& transform, Vec2 to, float seconds) {
    return Property(transform, &Transform::WorldPosition, &Transform::SetWorldPosition, to, seconds);
}

Tween MoveAnchored(Transform& transform, Vec2 to, float seconds) {
    return Property(transform, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to, seconds);
}

Tween Scale(Transform& transform, Vec2 to, float seconds) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Rotate(Transform& transform, float degrees, float seconds) {
    const auto nearestStart = [degrees](const Transform& turned) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is -20, so the turn
        // starts at -10, which looks the same as 350, and covers 20 degrees instead of 340.
        return degrees + std::remainder(turned.LocalRotation() - degrees, 360.0f);
    };
    return Property(transform, nearestStart, &Transform::SetLocalRotation, degrees, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

// Each swell after the first is preceded by a shrink taken from the swell before. A punch of 1
// with 2 vibrations and elasticity 0.5 swings through 1, -0.5 and 0.5, then rests.
Tween PunchScale(Transform& transform, Vec2 punch, float seconds, int vibrations, float elasticity) {
    std::vector<Vec2> swings;
    for (int i = 0; i < vibrations; ++i) {
        if (i > 0) swings.push_back(-swings.back() * elasticity);
        swings.push_back(punch * Fading(i, vibrations));
    }
    return Swing(transform, &Transform::LocalScale, &Transform::SetLocalScale, swings, seconds);
}

Tween ShakeScale(Transform& transform, Vec2 strength, float seconds, Shake shake) {
    std::vector<Vec2> swings = ShakeSwings(shake);
    // Scales the unit swings on each axis by itself, so a strength of zero on one axis keeps that
    // axis still.
    for (Vec2& swing : swings) swing *= strength;
    return Swing(transform, &Transform::LocalScale, &Transform::SetLocalScale, swings, seconds);
}

Tween ShakeRotation(Transform& transform, float degrees, float seconds, Shake shake) {
    std::vector<float> swings;
    // Only the horizontal part of a swing is used, so `degrees` is the most it can turn, not what
    // every swing reaches.
    for (const Vec2& swing : ShakeSwings(shake)) swings.push_back(swing.x * degrees);
    return Swing(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, swings, seconds);
}

Tween Interval(float seconds) {
    return Progress(seconds, nullptr);
}

Tween After(float seconds, Callback<> callback) {
    // With zero seconds the callback runs at the runner's next update, even while time stands
    // still.
    return Interval(seconds).OnComplete(std::move(callback));
}

Sequence NewSequence() {
    // An empty sequence has no length and so completes at the runner's next update. Steps must be
    // added before then.
    return Sequence(Service<TweenRunner>().Add(std::make_unique<SequencePlayback>()));
}

void KillAll(const Tracked& target) {
    // Killing only marks a playback, and the runner's sweep removes it later. A sequence found
    // here kills its steps with it.
    Service<TweenRunner>().ForEachOf(target, [](Playback& playback) { playback.Kill(); });
}

void CompleteAll(const Tracked& target, TweenCallbacks callbacks) {
    Service<TweenRunner>().ForEachOf(target, [=](Playback& playback) { playback.Seek(Playback::END, callbacks); });
}

}  // namespace Engine::Tweens
