#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Playback;

/// Whether completing a tween early also calls the start and completion callbacks that are still due.
enum class TweenCallbacks { Run, Skip };

/// A handle to a change over time; `Tweens` starts them. Dropping the handle does not stop the tween. Once the tween
/// has ended, as when the handle is empty, every operation does nothing.
///
///     fade = Tweens::Fade(*group, 0, 0.3f).SetEase(Ease::OutSine).Unscaled().OnComplete({this, &Toast::Hide});
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Ref<Playback> playback) : playback(std::move(playback)) {}

    /// On a sequence, sets the ease of every step it has so far.
    Tween SetEase(Ease ease) const;
    /// Goes on while the game is paused. The steps of a sequence keep the sequence's time.
    Tween Unscaled(bool unscaled = true) const;
    /// Plays `rounds` times in all, each from the values that the first began with.
    Tween Loop(int rounds = FOREVER) const;
    /// Ties the tween to `target`: it ends with it, and `Tweens::KillAll` and `CompleteAll` find it there.
    Tween SetTarget(const Tracked& target) const;
    /// Called as it begins to play, just before it reads its start value. Replaces the earlier callback.
    Tween OnStart(Callback<> callback) const;
    /// Called once, after the end value is set and the handle has gone inert. Replaces the earlier callback.
    Tween OnComplete(Callback<> callback) const;

    /// Whether it is still to play or playing.
    bool IsActive() const;
    /// Seconds, over all rounds.
    float Duration() const;

    /// Ends it where it stands, calling nothing.
    void Kill() const;
    /// Jumps to the end at once. An endless loop ends with its present round.
    void Complete(TweenCallbacks callbacks = TweenCallbacks::Run) const;

protected:
    friend class Sequence;

    Ref<Playback> playback;
};

/// A tween made of other tweens, which it takes over. Fill it in the frame that `Tweens::NewSequence` made it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Plays `step` after everything added so far.
    Sequence Append(const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    /// Plays `step` alongside the step appended last, or from the start if there is none.
    Sequence Join(const Tween& step) const;
    /// Plays `step` from `seconds` after the start.
    Sequence Insert(float seconds, const Tween& step) const;
};

}  // namespace Engine
