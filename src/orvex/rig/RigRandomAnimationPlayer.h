/*
 * Fills in the hooks of RigAnimationPlayer so that the first turn and each later one are a fresh
 * random pick. The pause and the looping come from authored fields, and the start and end of an
 * animation are passed on as events.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "orvex/rig/RigAnimationPlayer.h"
#include "orvex/utility/value/Range.h"

namespace Orvex {

/// Plays animations from a list at random, with a random pause after each.
class RigRandomAnimationPlayer : public RigAnimationPlayer {
public:
    static void Describe(Engine::Type<RigRandomAnimationPlayer>& type);

    void PlayRandomAnimation();

protected:
    void PlayFirst() override { PlayRandomAnimation(); }
    void PlayNext() override { PlayRandomAnimation(); }
    bool Loops() const override { return loop; }
    // Drawn anew on each call, so the pauses differ: by default between 0.5 and 1.5 seconds.
    float DrawPause() const override { return delayRange.GetRandomFloat(); }
    void OnAnimationStarted() const override { onPlayAnimation.Invoke(); }
    void OnAnimationCompleted() const override { onFinishAnimation.Invoke(); }

private:
    // Marked as required in Describe, because PlayRandomAnimation needs at least one name to pick
    // from.
    std::vector<std::string> animationList;
    bool loop = true;
    FloatRange delayRange{0.5f, 1.5f};  // seconds
    Engine::WiredEvent onPlayAnimation, onFinishAnimation;
};

}  // namespace Orvex
