#pragma once

#include <limits>

#include "engine/tween/Tween.h"

namespace Engine {

/// What a `Tween` is a handle to: the rounds, the callbacks and the end, whatever is being played. Any callback may
/// kill or complete the playback that is calling it, so each step looks again at whether it is still active.
class Playback : public Tracked {
public:
    static constexpr double END = std::numeric_limits<double>::infinity();

    bool IsActive() const { return !killed && !finished && !target.IsExpired(); }
    double Duration() const;

    /// Plays on to `time` seconds after the start. Time never goes back, except by `Rewind`.
    void Seek(double time, TweenCallbacks callbacks);
    void Advance(float seconds);
    /// Puts back the start values, ready for another round of the sequence that holds it.
    void Rewind();

    virtual void Kill();
    virtual void SetEase(Ease ease) = 0;

    Ref<const Tracked> target;
    Callback<> onStart;
    Callback<> onComplete;
    int rounds = 1;
    bool unscaled = false;

protected:
    /// Sums of frame times fall a hair short of the durations that they are meant to fill.
    static constexpr double TOLERANCE = 1e-5;

    virtual double RoundDuration() const = 0;
    /// Shows the moment `time` of one round; `END` is its last.
    virtual void Show(double time, TweenCallbacks callbacks) = 0;
    virtual void RewindRound() = 0;

private:
    bool IsLastRound(double time) const;

    double elapsed = 0;
    int round = 0;
    bool started = false;
    bool finished = false;
    bool killed = false;
};

/// Hands the eased share of its time to a callback.
class ProgressPlayback : public Playback {
public:
    ProgressPlayback(float seconds, Callback<float> apply);

    void SetEase(Ease newEase) override { ease = newEase; }

private:
    double RoundDuration() const override { return seconds; }
    void Show(double time, TweenCallbacks callbacks) override;
    void RewindRound() override;

    double seconds;
    Callback<float> apply;
    Ease ease = DEFAULT_EASE;
    double shownTime = -1;
};

}  // namespace Engine
