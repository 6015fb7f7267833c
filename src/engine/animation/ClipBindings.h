#pragma once

#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/Ref.h"
#include "engine/reflect/WiredEvent.h"

namespace Engine {

class AnimatorController;
class Rig;
struct AnimatedChannel;
struct AnimationClip;

/// The objects, rigs and wired calls that a controller's clips name, found from one animator's object, and the writing
/// of clips to them. A value that a clip takes over is put back as it was found once no clip drives it.
class ClipBindings {
public:
    /// What cannot be found is logged as a mistake in the controller, and left out.
    ClipBindings(const AnimatorController& controller, Object& object);

    /// Seconds; zero for a state without a clip.
    float LengthOf(size_t state) const;
    const WiredCalls& CallsOf(size_t state, size_t cue) const { return states[state].cues[cue]; }

    /// Makes the clip of `state` the one that `Write` shows.
    void Enter(size_t state);
    /// Shows the clip at `time`, the share `weight` of the way from the values that `Enter` found.
    void Write(double time, float weight);
    /// Keeps the rigs in step. Apart from `Write`, since a rig that is re-initialised forgets what it was shown.
    void DriveRigs(double time) const;
    /// Puts every value back.
    void Release();

private:
    struct Channel {
        Ref<Tracked> target;
        const AnimatedProperty* property;
        const PropertyKeys* keys = nullptr;  // Of the entered clip.
        bool isTakenOver = false;
        PropertyValue rest, blendStart, shown;
    };
    struct State {
        const AnimationClip* clip;
        std::vector<Ref<Rig>> rigs;
        std::vector<WiredCalls> cues;
    };

    static Tracked* FindTarget(const AnimatedChannel& channel, Object& object);
    static State BindClip(const AnimationClip* clip, Object& object);
    void TakeOver(Channel& channel);
    static void PutBack(Channel& channel);
    void StopRigs();

    std::vector<Channel> channels;
    std::vector<State> states;
    const State* entered = nullptr;
};

}  // namespace Engine
