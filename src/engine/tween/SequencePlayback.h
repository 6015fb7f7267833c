#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Playback.h"

namespace Engine {

/// Plays other playbacks, each from its own start time. A step that was killed or lost its target still takes its time.
class SequencePlayback : public Playback {
public:
    /// These take `step` over from the runner. They ignore one that is missing or already in a sequence.
    void Append(const Playback* step);
    void Join(const Playback* step);
    void Insert(double start, const Playback* step);

    void Kill() override;
    void SetEase(Ease ease) override;

private:
    struct Step {
        double start;
        std::unique_ptr<Playback> playback;
    };

    double RoundDuration() const override;
    void Show(double time, TweenCallbacks callbacks) override;
    void RewindRound() override;

    std::vector<Step> steps;  // By start time, then in the order they were added.
    double lastAppendedStart = 0;
};

}  // namespace Engine
