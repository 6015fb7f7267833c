#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "orvex/rig/RigAnimationPlayer.h"
#include "orvex/utility/value/Range.h"

namespace Orvex {

/// Plays a list of animations in order, each once and with its own pause, and then starts over.
class RigSequenceAnimationPlayer : public RigAnimationPlayer {
public:
    struct Sequence {
        static void Describe(Engine::Type<Sequence>& type);

        std::string animation;
        FloatRange waitTimeRangeToNext{3, 6};  // seconds
        Engine::WiredEvent onPlayAnimation;
    };

    static void Describe(Engine::Type<RigSequenceAnimationPlayer>& type);

    /// From the first step.
    void PlaySequenceAnimation() { PlayStep(0); }

protected:
    void PlayFirst() override { PlaySequenceAnimation(); }
    void PlayNext() override { PlayStep(sequenceIndex + 1 < sequenceList.size() ? sequenceIndex + 1 : 0); }
    float DrawPause() const override { return CurrentSequence().waitTimeRangeToNext.GetRandomFloat(); }

private:
    const Sequence& CurrentSequence() const { return sequenceList.at(sequenceIndex); }
    void PlayStep(size_t index);

    std::vector<Sequence> sequenceList;
    size_t sequenceIndex = 0;
};

}  // namespace Orvex
